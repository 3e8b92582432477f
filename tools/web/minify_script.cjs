// Minifies the game's script for the site: the linker leaves its local names long, which the
// page pays for on every first visit. Names the page and the wasm use (globals, properties)
// stay as they are.
//   node minify_script.cjs IN OUT      (Debian's node-terser, found through NODE_PATH)
const { readFileSync, writeFileSync } = require('node:fs');
const { minify } = require('terser');

const [source, target] = process.argv.slice(2);
minify(readFileSync(source, 'utf8'), { compress: true, mangle: true }).then(
  (result) => writeFileSync(target, result.code),
  (error) => {
    console.error(`${source}: ${error.message}`);
    process.exit(1);
  });
