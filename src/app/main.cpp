#include "platform/Engine.h"
int main() { return 0; }
