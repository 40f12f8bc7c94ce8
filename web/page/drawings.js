// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawings whose lines must stay even (the grid, the markers) brought to
// the exact size of the screen's pixels at a scale, off the page's own thread:
// a drawing of lines is redrawn from its plain drawing with every line whole
// and sharp, as the desktop does; any other picture is resampled by area
// from its denser drawing. That takes long enough on a slow tablet to freeze
// the page if done where it draws, so a worker made from the page's own
// resampling code (a Blob URL, so that it works from a file) does the work;
// where the engine has no worker with a canvas, the page does it itself, one
// drawing a task. Drawings are made ahead, for the scale shown and the steps
// either side, the grid first, so that a window finds them ready.
"use strict";

function BremoraDrawings(resampleFactory) {
  // By key: the URL of each drawing made, the callbacks waiting for one.
  const made = new Map();
  const waiting = new Map();
  // Drawings not yet started, most wanted first.
  const queue = [];
  let busy = false;

  // The drawing for a job, as RGBA pixels and their size, from pictures
  // read by `pixelsOf` (a source in, a promise of {data, width, height}
  // out): whole lines from the plain drawing, or else by area from the
  // drawing the job names.
  function redraw(resampler, job, pixelsOf) {
    // A drawing's new size: its picture's size (the drawing's over its
    // density) times the screen pixels a picture pixel covers.
    function sizeAt(image, density, ratio) {
      return { width: Math.max(1, Math.round(image.width / density * ratio)),
               height: Math.max(1, Math.round(image.height / density * ratio)) };
    }
    return pixelsOf(job.plain).then(function (plain) {
      const size = sizeAt(plain, 1, job.ratio);
      const lines = resampler.keepingLines(plain.data, plain.width, plain.height, job.ratio, size.width,
                                           size.height);
      if (lines) return { data: lines, width: size.width, height: size.height };
      return pixelsOf(job.source).then(function (drawing) {
        const at = sizeAt(drawing, job.density, job.ratio);
        return { data: resampler.resample(drawing.data, drawing.width, drawing.height, at.width, at.height),
                 width: at.width, height: at.height };
      });
    });
  }

  // Runs in the worker: the job's pictures as data URLs in, the drawing at
  // its new size out as a PNG.
  function workerMain(factory, redraw) {
    const resampler = factory();
    function pixelsOf(source) {
      return fetch(source).then(function (response) {
        return response.blob();
      }).then(createImageBitmap).then(function (bitmap) {
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
      });
    }
    self.onmessage = function (event) {
      const job = event.data;
      redraw(resampler, job, pixelsOf).then(function (out) {
        const to = new OffscreenCanvas(out.width, out.height);
        to.getContext("2d").putImageData(new ImageData(out.data, out.width, out.height), 0, 0);
        return to.convertToBlob();
      }).then(function (blob) {
        self.postMessage({ key: job.key, blob: blob });
      }, function (error) {
        self.postMessage({ key: job.key, error: "" + error });
      });
    };
  }

  let worker = null;
  try {
    if (typeof Worker === "function" && typeof OffscreenCanvas === "function" && URL.createObjectURL) {
      // The functions themselves, not their names, which the build may shorten.
      const source = "(" + workerMain + ")(" + resampleFactory + ", " + redraw + ");\n";
      worker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
      worker.onmessage = function (event) {
        const blob = event.data.blob;
        if (blob) finish(event.data.key, URL.createObjectURL(blob));
        else drawHereFromNowOn();
      };
      // Refused (a policy), or unable to draw (no canvas in workers).
      worker.onerror = drawHereFromNowOn;
    }
  } catch (e) {
    worker = null;
  }

  let current = null;
  function drawHereFromNowOn() {
    worker = null;
    if (current) queue.unshift(current);
    busy = false;
    next();
  }
  function finish(key, url) {
    made.set(key, url);
    busy = false;
    current = null;
    const callbacks = waiting.get(key) || [];
    waiting.delete(key);
    for (const callback of callbacks) callback(url);
    next();
  }

  // The page's own way: one drawing in one task, after the page has drawn.
  function pixelsHere(source) {
    return new Promise(function (resolve, reject) {
      const img = new Image();
      img.onload = function () {
        const canvas = document.createElement("canvas");
        canvas.width = img.naturalWidth;
        canvas.height = img.naturalHeight;
        const context = canvas.getContext("2d");
        context.drawImage(img, 0, 0);
        resolve(context.getImageData(0, 0, canvas.width, canvas.height));
      };
      img.onerror = reject;
      img.src = source;
    });
  }
  function drawHere(job) {
    redraw(resampleFactory(), job, pixelsHere).then(function (out) {
      const canvas = document.createElement("canvas");
      canvas.width = out.width;
      canvas.height = out.height;
      canvas.getContext("2d").putImageData(new ImageData(out.data, out.width, out.height), 0, 0);
      finish(job.key, canvas.toDataURL());
    }, function () {
      // A picture the engine cannot read: the nearest drawing stays, the rest go on.
      busy = false;
      current = null;
      next();
    });
  }

  function next() {
    if (busy) return;
    while (queue.length && made.has(queue[0].key)) queue.shift();
    if (!queue.length) return;
    busy = true;
    current = queue.shift();
    if (worker) worker.postMessage(current);
    else drawHere(current);
  }

  // The drawing of `file` (drawn at `density` screen pixels a picture pixel)
  // for `ratio` screen pixels a picture pixel. `urgent` puts it before
  // every drawing made ahead; `then` gets its URL once made.
  function want(file, source, density, ratio, urgent, then) {
    const key = density + "|" + ratio + "|" + file;
    if (made.has(key)) {
      if (then) then(made.get(key));
      return;
    }
    if (then) {
      if (!waiting.has(key)) waiting.set(key, []);
      waiting.get(key).push(then);
    }
    if (current && current.key === key) return;
    const at = queue.findIndex(function (job) { return job.key === key; });
    const job = at >= 0 ? queue.splice(at, 1)[0]
      : { key: key, plain: BremoraAssets.pictures[file], source: source, density: density, ratio: ratio };
    if (urgent) queue.unshift(job);
    else queue.push(job);
    next();
  }

  // Every picture the page redraws, for a ratio, made ahead. The grid's
  // first: it is the largest (the longest data) and shows the most.
  function prepare(ratio, pickSource) {
    const plain = BremoraAssets.pictures;
    const files = BremoraAssets.redrawn.slice().sort(function (a, b) { return plain[b].length - plain[a].length; });
    for (const file of files) {
      const pick = pickSource(file, ratio);
      if (!pick.exact) want(file, pick.source, pick.density, ratio, false, null);
    }
  }

  return { want: want, prepare: prepare };
}
