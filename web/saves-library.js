// Emscripten library (linked with --js-library): the game's call into the page to copy its saved
// files into IndexedDB. One copy runs at a time; a save made while one runs asks for another when
// it ends, so the last save always arrives. .ci/web reads `Module.maplewickSync` to know when.
mergeInto(LibraryManager.library, {
  maplewick_sync_saves__deps: ['$FS'],
  maplewick_sync_saves: function () {
    var state = Module['maplewickSync'] || (Module['maplewickSync'] = { busy: false, again: false });
    if (state.busy) {
      state.again = true;
      return;
    }
    var run = function () {
      state.busy = true;
      FS.syncfs(false, function (err) {
        state.busy = false;
        if (err) console.error('Saving to the browser storage failed: ' + err);
        if (state.again) {
          state.again = false;
          run();
        }
      });
    };
    run();
  },
});
