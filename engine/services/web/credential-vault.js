// The browser build's credential vault (a --pre-js of the game): the credentials' JSON text sealed
// with AES-GCM under a key made non-extractable by WebCrypto, both kept in the IndexedDB database
// "bridgetrades-credentials". Script can use the key while the page runs but never read its
// bytes. The game reads the vault once, before main runs (Module.btCredentials), and seals every
// change (Module.btVault.seal); the seals are written one after another, in order.
Module.btVault = (function() {
  var kStore = 'vault';
  function Done(request) {
    return new Promise(function(resolve, reject) {
      request.onsuccess = function() { resolve(request.result); };
      request.onerror = function() { reject(request.error); };
    });
  }
  function Database() {
    var request = indexedDB.open('bridgetrades-credentials', 1);
    request.onupgradeneeded = function() { request.result.createObjectStore(kStore); };
    return Done(request);
  }
  function Read(database, name) { return Done(database.transaction(kStore).objectStore(kStore).get(name)); }
  function Write(database, name, value) {
    return Done(database.transaction(kStore, 'readwrite').objectStore(kStore).put(value, name));
  }
  var opened = null;
  // The database and its key, made on first use.
  function Vault() {
    if (!opened) {
      opened = Database().then(function(database) {
        return Read(database, 'key').then(function(key) {
          if (key) return {database: database, key: key};
          return crypto.subtle.generateKey({name: 'AES-GCM', length: 256}, false, ['encrypt', 'decrypt']).then(function(made) {
            return Write(database, 'key', made).then(function() { return {database: database, key: made}; });
          });
        });
      });
    }
    return opened;
  }
  var writes = Promise.resolve();
  return {
    // The sealed text, or null when nothing is sealed yet. A seal that does not open (another key,
    // tampering) is kept aside under "unreadable-<time>" and reads as nothing.
    open: function() {
      return Vault().then(function(vault) {
        return Read(vault.database, 'sealed').then(function(sealed) {
          if (!sealed) return null;
          return crypto.subtle.decrypt({name: 'AES-GCM', iv: sealed.iv}, vault.key, sealed.data).then(
              function(plain) { return new TextDecoder().decode(plain); },
              function() {
                console.warn('Stored credentials cannot be read (sealed under another key, or tampered with); kept aside');
                return Write(vault.database, 'unreadable-' + Date.now(), sealed).then(function() { return null; });
              });
        });
      });
    },
    seal: function(text) {
      var plain = new TextEncoder().encode(text);
      writes = writes.then(Vault).then(function(vault) {
        var iv = crypto.getRandomValues(new Uint8Array(12));
        return crypto.subtle.encrypt({name: 'AES-GCM', iv: iv}, vault.key, plain).then(function(data) {
          return Write(vault.database, 'sealed', {iv: iv, data: data});
        });
      }).catch(function(error) { console.warn('Credentials could not be stored: ' + error); });
      return writes;
    }
  };
})();

// main waits for the vault's text.
if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  addRunDependency('credential-vault');
  Module.btVault.open().then(function(text) { Module.btCredentials = text; }, function(error) {
    console.warn('The credential vault cannot be opened: ' + error);
    Module.btCredentials = null;
  }).then(function() { removeRunDependency('credential-vault'); });
});
