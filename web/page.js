// The page around the game: checks what the browser can do, shows a loading bar, turns the
// address's query into the game's command line, keeps saves in IndexedDB, lets audio start on
// the first touch or click, and records frame times for scripts that measure the page.
'use strict';

(function () {
  const statusText = document.getElementById('status');
  const fill = document.getElementById('fill');
  const loading = document.getElementById('loading');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');

  // Every file of the page is asked for with the build's name, so that a page never gets files of
  // another build, from the browser's cache or the service worker's.
  const buildMeta = document.querySelector('meta[name="maplewick-build"]');
  const BUILD = buildMeta ? buildMeta.content : '';
  const versioned = function (file) { return BUILD ? file + '?build=' + BUILD : file; };

  // The folder SDL_GetPrefPath gives the game in a browser ("/libsdl/<organisation>/<game>/").
  const SAVE_FOLDER = '/libsdl/Orvane/Maplewick';

  // Read by scripts that measure or test the page (.ci/web, bench/web-page.js).
  const stats = (window.maplewick = {
    // frameMs: the game's work in each frame; frameEndMs: when each frame ended (page clock).
    build: BUILD, offlineReady: false, started: false, waiting: false, ended: false, firstFrameMs: null, frames: 0, frameMs: [], frameEndMs: [], saveError: null, failed: null,
  });

  function fail(text) {
    stats.failed = text;
    loading.style.display = 'none';
    message.textContent = text;
    message.style.display = 'block';
    console.error('Maplewick: ' + text);
  }

  function hasWebAssembly() {
    try {
      // The smallest valid module: the magic number and version 1.
      return typeof WebAssembly === 'object' &&
        WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]));
    } catch (e) {
      return false;
    }
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  // Only these query parameters reach the command line, as flags or as numbers; anything else in
  // the address is ignored, so a link cannot point the game at other folders or modes.
  const FLAGS = ['autoplay', 'fps', 'reset-progress', 'verbose'];
  const NUMBERS = ['levels', 'seed', 'generate', 'difficulty'];
  function commandLine(search) {
    const query = new URLSearchParams(search);
    const args = [];
    for (const name of FLAGS) {
      const value = query.get(name);
      if (value !== null && value !== '0' && value !== 'false') args.push('--' + name);
    }
    for (const name of NUMBERS) {
      const value = query.get(name);
      if (value !== null && /^[0-9]{1,9}$/.test(value)) args.push('--' + name, value);
    }
    // ?scene=N plays the shipped level file SceneN.json alone (benchmarks of one late level).
    const scene = query.get('scene');
    if (scene !== null && /^[0-9]{1,4}$/.test(scene)) args.push('--level', '/content/levels/Scene' + Number(scene) + '.json');
    const replay = replayName(search);
    if (replay) args.push('--replay', REPLAY_FOLDER + '/' + replay + '.replay');
    const shared = sharedLevelCode(window.location.hash);
    if (shared !== null && !replay && scene === null && !query.has('generate')) args.push('--share', shared);
    // ?generate=N writes generated levels into the page's own file system (the desktop's check
    // that the browser makes the same bytes); the folder is the page's, never the address's.
    if (args.includes('--generate')) args.push('--out', '/generated');
    return args;
  }

  // #level=CODE opens a shared level. The code is only ever data: the game decodes it, bounds
  // its size and judges the level with its loader and checker, and says why when it refuses.
  // An overlong fragment is cut just past the longest code, so the game still names the fault.
  const MAX_SHARE_CODE = 1800;
  function sharedLevelCode(hash) {
    const m = /^#level=(.*)$/.exec(hash || '');
    if (!m) return null;
    return m[1].slice(0, MAX_SHARE_CODE + 1);
  }
  // Following another share link in the same tab changes only the fragment: start again on it.
  window.addEventListener('hashchange', function () {
    if (sharedLevelCode(window.location.hash) !== null) window.location.reload();
  });

  // ?replay=NAME plays replays/NAME.replay from the page's own folder; a name of letters,
  // digits, dashes and underscores only, so a link cannot reach any other file.
  const REPLAY_FOLDER = '/replays';
  function replayName(search) {
    const value = new URLSearchParams(search).get('replay');
    return value !== null && /^[A-Za-z0-9_-]{1,64}$/.test(value) ? value : null;
  }
  function fetchReplay() {
    const name = replayName(window.location.search);
    if (!name) return;
    Module.addRunDependency('replay');
    fetch('replays/' + name + '.replay')
      .then(function (response) {
        if (!response.ok) throw new Error('replays/' + name + '.replay: HTTP ' + response.status);
        return response.arrayBuffer();
      })
      .then(function (bytes) {
        FS.mkdirTree(REPLAY_FOLDER);
        FS.writeFile(REPLAY_FOLDER + '/' + name + '.replay', new Uint8Array(bytes));
        Module.removeRunDependency('replay');
      })
      .catch(function (e) { fail('The replay could not be loaded: ' + e.message); });
  }

  // Browsers keep audio silent until the player touches the page. Every audio context the game
  // makes is remembered and resumed on the first touch, click or key; one made later starts at once.
  const contexts = [];
  let unlocked = false;
  function resumeAll() {
    for (const context of contexts) {
      if (context.state === 'suspended') context.resume().catch(function () {});
    }
  }
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Original = window[name];
    if (typeof Original !== 'function') continue;
    window[name] = new Proxy(Original, {
      construct(target, args, newTarget) {
        const context = Reflect.construct(target, args, newTarget);
        contexts.push(context);
        if (unlocked) resumeAll();
        return context;
      },
    });
  }
  function unlockAudio() {
    unlocked = true;
    resumeAll();
    if (contexts.every(function (c) { return c.state === 'running'; }) && contexts.length > 0) {
      for (const type of ['touchend', 'mousedown', 'keydown', 'pointerdown']) {
        window.removeEventListener(type, unlockAudio, true);
      }
    }
  }
  for (const type of ['touchend', 'mousedown', 'keydown', 'pointerdown']) {
    window.addEventListener(type, unlockAudio, true);
  }

  // No pinch zoom, double-tap zoom or pull-to-refresh anywhere on the page.
  for (const type of ['touchmove', 'gesturestart', 'dblclick']) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  }

  // Progress over both downloads: the program (.wasm) and the packed content (.data).
  const progress = { wasm: [0, 0], data: [0, 0] };
  function showProgress() {
    const done = progress.wasm[0] + progress.data[0];
    const total = progress.wasm[1] + progress.data[1];
    if (total > 0) fill.style.width = Math.min(100, (100 * done) / total).toFixed(1) + '%';
  }

  // The program is fetched by the page itself, so that its bytes show on the loading bar.
  function instantiateWasm(imports, receive) {
    fetch(versioned('maplewick.wasm'))
      .then(function (response) {
        if (!response.ok) throw new Error('maplewick.wasm: HTTP ' + response.status);
        progress.wasm[1] = Number(response.headers.get('Content-Length')) || 0;
        const reader = response.body.getReader();
        const chunks = [];
        function pump() {
          return reader.read().then(function (part) {
            if (part.done) return;
            chunks.push(part.value);
            progress.wasm[0] += part.value.length;
            showProgress();
            return pump();
          });
        }
        return pump().then(function () { return new Blob(chunks).arrayBuffer(); });
      })
      .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
      .then(function (result) { receive(result.instance, result.module); })
      .catch(function (e) { fail('The game could not be loaded: ' + e.message); });
    return {};
  }

  // Saves: IndexedDB is copied into the save folder before the game starts (it reads its
  // progress at once); the game copies back after every write.
  function mountSaves() {
    FS.mkdirTree(SAVE_FOLDER);
    FS.mount(IDBFS, {}, SAVE_FOLDER);
    Module.addRunDependency('saves');
    FS.syncfs(true, function (err) {
      if (err) {
        stats.saveError = String(err);
        console.warn('Maplewick: saved progress could not be read (' + err + '); starting afresh');
      }
      Module.removeRunDependency('saves');
    });
  }

  function timeFrames() {
    let begin = 0;
    Module.preMainLoop = function () { begin = performance.now(); };
    Module.postMainLoop = function () {
      const end = performance.now();
      if (stats.firstFrameMs === null) {
        stats.firstFrameMs = end;  // milliseconds since the page started loading
        loading.style.display = 'none';
        holdWhileSideways();  // a page opened sideways waits from its first frame
      }
      stats.frames += 1;
      if (stats.frameMs.length < 100000) {
        stats.frameMs.push(end - begin);
        stats.frameEndMs.push(end);
      }
    };
  }

  if (!hasWebAssembly()) {
    fail('This browser cannot run WebAssembly, which Maplewick needs. Please open the page in a current browser.');
    return;
  }
  if (!hasWebGL()) {
    fail('This browser has WebGL switched off or missing, and Maplewick draws with it. ' +
         'Please turn on hardware acceleration or open the page in a current browser.');
    return;
  }

  window.Module = {
    canvas: canvas,
    arguments: commandLine(window.location.search),
    preRun: [mountSaves, timeFrames, fetchReplay],
    instantiateWasm: instantiateWasm,
    locateFile: function (file) { return versioned(file); },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.log(text); },
    setStatus: function (text) {
      // The data package reports "Downloading data... (done/total)".
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        progress.data = [Number(m[1]), Number(m[2])];
        showProgress();
      }
      if (text && !stats.started) statusText.textContent = text.replace(/\s*\(.*\)$/, '');
    },
    onRuntimeInitialized: function () {
      // What the game shows (its state, open panels, where the root tip, pools, fruit and
      // buttons are, in CSS pixels), for page scripts that play by touch.
      stats.status = function () { return JSON.parse(Module.UTF8ToString(Module._maplewick_status())); };
      stats.started = true;
      statusText.textContent = 'Starting…';
      fill.style.width = '100%';
    },
    onGameEnded: function () {
      sideways.removeListener(holdWhileSideways);
      stats.ended = true;
      message.textContent = 'Maplewick has ended. Reload the page to play again.';
      message.style.display = 'block';
    },
    onAbort: function (what) { fail('The game stopped with an error: ' + what); },
  };
  // A phone held sideways gets the card in index.html over the game, which pauses behind it (its
  // pause menu opens, as when the page goes into the background) until the phone is upright.
  const sideways = window.matchMedia('(orientation: landscape) and (pointer: coarse) and (max-height: 600px)');
  function holdWhileSideways() {
    stats.sideways = sideways.matches;
    if (stats.started && !stats.ended && Module._maplewick_hold) Module._maplewick_hold(sideways.matches ? 1 : 0);
  }
  sideways.addListener(holdWhileSideways);
  stats.sideways = sideways.matches;

  window.addEventListener('error', function (e) {
    if (!stats.started) fail('The game could not be loaded: ' + e.message);
  });

  function start() {
    const script = document.createElement('script');
    script.src = versioned('maplewick.js');
    script.onerror = function () { fail('maplewick.js could not be loaded.'); };
    document.body.appendChild(script);
  }

  // Offline and installable: the service worker keeps this build's files for the next visit.
  // Browsers offer it only to pages served over https or from this machine.
  if ('serviceWorker' in navigator && window.isSecureContext && BUILD) {
    navigator.serviceWorker.register('sw.js').then(function () {
      return navigator.serviceWorker.ready;
    }).then(function () {
      return caches.has('maplewick-' + BUILD);
    }).then(function (kept) {
      stats.offlineReady = kept;
    }).catch(function (e) {
      console.warn('Maplewick: the game cannot be kept for playing offline (' + e.message + ')');
    });
  }

  // One game per browser profile, as one per data folder on the desktop: two pages would each
  // copy their own saves over the other's. A second page waits, saying why, and starts once the
  // first one closes (a reload's old page takes a moment to let go). Browsers offer Web Locks
  // only to pages served over https or from this machine; elsewhere the page starts at once.
  if (navigator.locks && typeof navigator.locks.request === 'function') {
    let granted = false;
    const notice = setTimeout(function () {
      if (granted) return;
      stats.waiting = true;
      loading.style.display = 'none';
      message.textContent = 'Maplewick is already open in another tab or window of this browser. ' +
        'Close it and the game starts here.';
      message.style.display = 'block';
      console.warn('Maplewick: waiting for the game in another tab to close');
    }, 1000);
    navigator.locks.request('maplewick-saves', function () {
      granted = true;
      clearTimeout(notice);
      stats.waiting = false;
      message.style.display = 'none';
      loading.style.display = '';
      start();
      return new Promise(function () {});  // held for as long as this page lives
    }).catch(function (e) { fail('The game could not be started: ' + e.message); });
  } else {
    start();
  }
})();
