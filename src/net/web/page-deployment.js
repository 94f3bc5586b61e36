// The browser build's deployment settings (a --pre-js of the game): main waits until the page has
// read "deployment.json" beside it, which the backend serving the game (--serve-game) answers with
// its keys. Without it the game plays on, and the account layer says it has no backend.
if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  addRunDependency('page-deployment');
  fetch('deployment.json', {cache: 'no-cache', credentials: 'same-origin'}).then(function(answer) {
    if (!answer.ok) throw new Error('status ' + answer.status);
    return answer.text();
  }).then(function(text) { Module.btDeployment = text; }, function(error) {
    console.warn('deployment.json could not be read (' + error.message + '); the game runs without accounts');
  }).then(function() { removeRunDependency('page-deployment'); });
});
