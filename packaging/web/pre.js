// Runs before the game starts in the page: the saved data, the game's arguments, and the
// copies of the data folder back into the browser's storage.
(function () {
  // The game's threads load this file too; the page's set-up is the main thread's alone.
  if (typeof window === 'undefined') return;
  var params = new URLSearchParams(window.location.search);
  var args = [];
  // ?autoplay=N: the bot plays levels 1 to N, as --autoplay --levels 1-N does.
  var autoplay = parseInt(params.get('autoplay') || '', 10);
  if (autoplay > 0) args.push("--autoplay", "--levels", "1-" + autoplay);
  if (params.has('debug')) args.push('--debug');
  Module.arguments = args;

  // SDL keeps the player's folder under /libsdl; IndexedDB stands behind it.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('ember-profile');
    FS.syncfs(true, function (error) {
      if (error) Module.emberStorageFailed(String(error));
      removeRunDependency('ember-profile');
    });
  });

  var copying = false;
  var again = false;
  Module.emberPersisted = 0;
  Module.emberPersist = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        console.error('the saved game could not be written to the browser: ' + error);
      } else {
        Module.emberPersisted++;
      }
      if (again) {
        again = false;
        Module.emberPersist();
      }
    });
  };
})();
