// Stands in for the game binary in the native playthrough tests: takes the same command line
// (`--headless --data-dir D --screen WxH --device-language L ... --script -`), opens the site in
// Chromium on a phone of that screen, and passes each script line on standard input to the page,
// printing the page's answer line. The data folder holds the browser profile, so a second start
// on the same folder finds the saved game in the browser's storage, as a restarted app would.
//   GHOSTROOM_GAME="node tests/web/bridge.mjs --site build-web/site" integration_tests
import { createInterface } from 'node:readline';
import { join } from 'node:path';
import { openPhone, phoneOf, startGame, command } from './browser.mjs';
import { serve } from './serve.mjs';

const PASSED_ON = new Set(['debug', 'dev-environment', 'device-language', 'device-region', 'seed', 'fixed-dt']);
const IGNORED = new Set(['headless', 'draw', 'assets', 'settings']);

function parse(argv) {
  const out = { site: 'build-web/site', screen: '1080x1920', options: {} };
  for (let i = 0; i < argv.length; i++) {
    const name = argv[i].replace(/^--/, '');
    const takesValue = !['headless', 'draw', 'debug', 'dev-environment', 'keep-going'].includes(name);
    const value = takesValue ? argv[++i] : '';
    if (name === 'site') out.site = value;
    else if (name === 'data-dir') out.dataDir = value;
    else if (name === 'screen') out.screen = value;
    else if (name === 'script') out.script = value;
    else if (name === 'keep-going') out.keepGoing = true;
    else if (PASSED_ON.has(name)) out.options[name] = value;
    else if (!IGNORED.has(name)) throw new Error(`the browser bridge does not know --${name}`);
  }
  if (!out.dataDir) throw new Error('--data-dir is needed: it keeps the browser profile');
  if (out.script !== '-') throw new Error('only --script - is supported');
  return out;
}

const args = parse(process.argv.slice(2));
const [w, h] = args.screen.split('x').map(Number);
const site = await serve(args.site);
const phone = await openPhone({ profileDir: join(args.dataDir, 'browser'), ...phoneOf(w, h) });
await startGame(phone.page, site.url, { ...args.options, script: '-' });

let code = 0;
const lines = createInterface({ input: process.stdin, terminal: false });
for await (const line of lines) {
  const answer = await command(phone.page, line);
  if (answer === null) continue;
  process.stdout.write(JSON.stringify(answer) + '\n');
  if (line.trim() === 'quit') break;
  if (answer.error) {
    code = 3;
    if (!args.keepGoing) break;  // as the game does: a script stops at its first failure
  }
}
for (const problem of phone.problems) process.stderr.write(problem + '\n');
await phone.context.close();
await site.close();
process.exit(phone.problems.length ? 4 : code);
