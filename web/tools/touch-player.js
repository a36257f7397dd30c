// Plays the page by touch alone, as a player does by looking: the game tells the page what it
// shows (window.maplewick.status(): its state, open cards and panels, and where the root tip,
// pools, fruit and buttons are, in CSS pixels) and this presses, drags and taps there with the
// DevTools protocol's touch events. Nothing here uses the mouse or the game's autoplay.
'use strict';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class TouchPlayer {
  constructor(page) {
    this.page = page;
    this.touch = null;
  }

  status() {
    return this.page.evaluate(() => window.maplewick.status());
  }

  // Raw protocol touch events: one finger, id 0, at CSS pixel positions.
  async finger(type, x, y) {
    if (!this.touch) this.touch = await this.page.createCDPSession();
    const touchPoints = type === 'touchEnd' ? [] : [{ x, y, id: 0, radiusX: 4, radiusY: 4, force: 1 }];
    await this.touch.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async tap(x, y) {
    await this.page.touchscreen.tap(x, y);
  }

  /// Taps the named button where the game says it is; throws when it is not on screen.
  async tapButton(name, settleMs = 1200) {
    const s = await this.status();
    const b = s.buttons.find((button) => button.name === name);
    if (!b) throw new Error(`no ${name} on screen (buttons: ${s.buttons.map((x) => x.name).join(', ')})`);
    await this.tap(b.at[0], b.at[1]);
    await sleep(settleMs);
    return this.status();
  }

  /// Waits until `test(status)` holds; returns that status.
  async until(test, seconds, what) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const s = await this.status();
      if (test(s)) return s;
      if (Date.now() > deadline) throw new Error(`timed out after ${seconds} s waiting for ${what}: ${JSON.stringify(s)}`);
      await sleep(150);
    }
  }

  /// Closes the intro cards with taps in the middle of the screen.
  async closeCards(viewport) {
    for (let taps = 0; taps < 8; taps++) {
      const s = await this.status();
      if (!s.introOpen && s.tip) return s;
      await this.tap(viewport.width / 2, viewport.height * 0.55);
      await sleep(1000);
    }
    throw new Error(`the intro cards did not close: ${JSON.stringify(await this.status())}`);
  }

  /// Presses the root tip and drags it to each pool of `kinds` in turn, keeping the finger a
  /// little ahead of the tip (as a player follows it with the eye), until the game leaves
  /// digging. Returns the number of presses it took.
  async dig(kinds, { stepPx = 6, leadPx = 60, reachPx = 22, overshootPx = 25, seconds = 120 } = {}) {
    const deadline = Date.now() + seconds * 1000;
    let target = 0;
    let presses = 0;
    let down = false;
    let finger = null;
    let best = Infinity;
    let since = Date.now();
    const digging = (s) => s.state === 'DiggingState' || s.state === 'GameStartState';
    for (;;) {
      const s = await this.status();
      if (!digging(s) || !s.tip) break;
      if (Date.now() > deadline) throw new Error(`digging took over ${seconds} s: ${JSON.stringify(s)}`);
      const pools = s.pools.filter((p) => p.kind === kinds[target] && p.at);
      if (pools.length === 0) throw new Error(`no ${kinds[target]} pool on screen: ${JSON.stringify(s)}`);
      const tip = { x: s.tip[0], y: s.tip[1] };
      const goal = pools.map((p) => ({ x: p.at[0], y: p.at[1] }))
        .sort((a, b) => Math.hypot(a.x - tip.x, a.y - tip.y) - Math.hypot(b.x - tip.x, b.y - tip.y))[0];
      const left = Math.hypot(goal.x - tip.x, goal.y - tip.y);
      if (left < reachPx && target + 1 < kinds.length) {
        target += 1;
        continue;
      }
      // A tip that makes no headway for a while gets let go and pressed again, where it is.
      if (left < best - 2) {
        best = left;
        since = Date.now();
      } else if (down && Date.now() - since > 3000) {
        await this.finger('touchEnd');
        down = false;
        since = Date.now();
        await sleep(300);
        continue;
      }
      if (!down) {
        finger = { ...tip };
        await this.finger('touchStart', finger.x, finger.y);
        presses += 1;
        down = true;
        await sleep(150);
        continue;
      }
      // Towards the goal (a little past it: the tip trails the finger), never further than leadPx
      // ahead of the tip.
      const aim = left > 0.5 ? { x: goal.x + ((goal.x - tip.x) / left) * overshootPx, y: goal.y + ((goal.y - tip.y) / left) * overshootPx } : goal;
      const dx = aim.x - finger.x;
      const dy = aim.y - finger.y;
      const d = Math.hypot(dx, dy);
      const ahead = Math.hypot(finger.x - tip.x, finger.y - tip.y);
      if (d > 0.5 && ahead < leadPx) {
        const k = Math.min(1, stepPx / d);
        finger = { x: finger.x + dx * k, y: finger.y + dy * k };
        await this.finger("touchMove", finger.x, finger.y);
      }
      await sleep(30);
    }
    if (down) await this.finger('touchEnd');
    return presses;
  }

  /// Taps the fruit the game shows until the level is won; returns the taps made.
  async pickFruit(seconds = 60) {
    const deadline = Date.now() + seconds * 1000;
    let taps = 0;
    for (;;) {
      const s = await this.status();
      if (s.state === 'LevelWinState') return taps;
      if (s.state === 'LevelLoseState') throw new Error('the level was lost');
      if (Date.now() > deadline) throw new Error(`the fruit was not picked in ${seconds} s: ${JSON.stringify(s)}`);
      const fruit = s.fruit.filter((f) => f);
      if (s.state === 'MiniGameState' && fruit.length > 0) {
        await this.tap(fruit[0][0], fruit[0][1]);
        taps += 1;
      }
      await sleep(400);
    }
  }
}

module.exports = { TouchPlayer, sleep };
