// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's script made small for the one file a teacher copies: terser
// (Debian's node-terser) shortens the names inside functions and drops the
// blanks. Top-level names stay, since the tests and the drawing worker's
// source reach the modules by them. Reads the script on its standard input.
"use strict";

const { minify } = require("terser");

let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", function (chunk) { input += chunk; });
process.stdin.on("end", function () {
  minify(input, { compress: true, mangle: true }).then(function (result) {
    process.stdout.write(result.code + "\n");
  }, function (error) {
    process.stderr.write("minify_script.js: " + error + "\n");
    process.exit(1);
  });
});
