// The page's data directory: IndexedDB behind the in-memory file system. It is loaded before main runs
// (a run dependency holds main back), then written back on every sync the game asks for. Syncs never
// overlap: one asked for during another runs once that one ends. A page hidden or closed is an
// application sent to the background: the game hears of it (and saves), then the data is stored.
Module.velmoraDataDir = '/velmora-data';  // BrowserStorage::DataDir() names the same folder
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountStoredData() {
  var dir = Module.velmoraDataDir;
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('velmora-storage');
  FS.syncfs(true, function (err) {
    if (err) console.error('Stored game data could not be loaded: ' + err);
    removeRunDependency('velmora-storage');
  });
});

(function () {
  var running = false, again = false;
  Module.velmoraSyncStorage = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      if (err) console.error('Game data could not be stored: ' + err);
      running = false;
      if (again) { again = false; Module.velmoraSyncStorage(); }
    });
  };
  Module.velmoraStorageIdle = function () { return !running && !again; };
  function tellGame(visible) {
    if (!Module.calledRun) return;
    Module._velmora_page_visible(visible ? 1 : 0);
    if (!visible) Module.velmoraSyncStorage();
  }
  document.addEventListener('visibilitychange', function () { tellGame(document.visibilityState === 'visible'); });
  window.addEventListener('pagehide', function () { tellGame(false); });
})();
