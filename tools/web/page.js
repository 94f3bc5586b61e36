// Runs inside the game's module before it starts (the page has no script of its own, so that a
// strict Content-Security-Policy can refuse inline scripts): the canvas, its fit to the screen,
// the loading status, the frame timing and the log's console levels.
(function () {
  // The canvas keeps the game's shape and fills as much of the safe area as that allows. Only once
  // the game has made its window: SDL takes a canvas that CSS sizes before then as the game's size.
  let gameStarted = false;
  function FitCanvas() {
    const canvas = document.getElementById("canvas"), stage = document.getElementById("stage");
    if (!gameStarted) return;
    const style = getComputedStyle(stage);
    const width = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const height = stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const scale = Math.min(width / canvas.width, height / canvas.height);
    canvas.style.width = Math.floor(canvas.width * scale) + "px";
    canvas.style.height = Math.floor(canvas.height * scale) + "px";
  }
  // After SDL's own resize handling, which sets the canvas's size.
  window.addEventListener("resize", () => requestAnimationFrame(FitCanvas));
  // How long each frame of the game takes (performance.now() around it), for the speed figures:
  // the count, and the last 600 durations in milliseconds.
  window.gameFrames = { count: 0, durations: [] };
  let frameStart = 0;
  // ?renderer=software picks SDL's software renderer over WebGL.
  const renderer = new URLSearchParams(location.search).get("renderer");
  Module.canvas = document.getElementById("canvas");
  Module.canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  Module.setStatus = (text) => { document.getElementById("status").textContent = text; };
  Module.preRun = (Module.preRun || []).concat([() => { if (renderer) ENV.SDL_RENDER_DRIVER = renderer; }]);
  Module.postRun = (Module.postRun || []).concat([() => {
    Module.setStatus("");
    gameStarted = true;
    FitCanvas();
  }]);
  Module.preMainLoop = () => { frameStart = performance.now(); };
  Module.postMainLoop = () => {
    const frames = window.gameFrames;
    frames.count++;
    frames.durations.push(performance.now() - frameStart);
    if (frames.durations.length > 600) frames.durations.shift();
  };
  // The engine's log lines, at their level.
  Module.print = (line) => console.log(line);
  Module.printErr = (line) =>
    (line.startsWith("[error]") ? console.error : line.startsWith("[warning]") ? console.warn : console.log)(line);
})();
