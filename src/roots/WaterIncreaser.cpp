#include "roots/WaterIncreaser.h"

#include "platform/GameObject.h"

void WaterIncreaser::IncreaseHeight(float ratio) { _increaseValue += ratio; }

void WaterIncreaser::SetLineToGreen() {
    if (_redLineTrigger) _redLineTrigger->SetActive(false);
    if (_trigger) _trigger->SetActive(true);
}

void WaterIncreaser::HideFinishWaterElements() {
    if (_lineObject) _lineObject->SetActive(false);
}
