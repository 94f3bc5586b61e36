// Runs inside the game's module before it starts: the data folder (settings, saved progress) is an
// IndexedDB file system at /data, read in before main, and written back after each write
// (Module.persistDataFolder, called by the engine), one copy at a time.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = "/data";
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("data-folder");
  FS.syncfs(true, function (error) {
    if (error) console.warn("The game's saved data could not be read: " + error);
    removeRunDependency("data-folder");
  });
});

Module.persistDataFolder = (function () {
  let copying = false;
  let again = false;
  function Copy() {
    copying = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn("The game's data could not be saved: " + error);
      copying = false;
      if (again) {
        again = false;
        Copy();
      }
    });
  }
  return function () {
    if (copying) again = true;
    else Copy();
  };
})();
