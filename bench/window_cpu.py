#!/usr/bin/env python3
"""How much of a core the game takes in a real window with SDL's software renderer while the
wall with the three candles burning is shown, and while the first wall is shown (nothing
moves): a virtual X display (Xvfb), the game started on a saved game at that wall, the Continue
button clicked by xdotool, then the process's CPU time over a stretch of wall time.

    bench/window_cpu.py GAME ASSETS [--screen 1080x2340] [--seconds 10]

Prints one JSON line per view: the share of one core (user + system time / wall time).
"""
import argparse
import json
import os
import subprocess
import tempfile
import time


def run_script(game, assets, data, screen, commands):
    script = "\n".join(commands + ["quit"]) + "\n"
    out = subprocess.run([game, "--headless", "--assets", assets, "--data-dir", data, "--screen", screen,
                          "--script", "-"], input=script, capture_output=True, text=True, check=True,
                         env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    return [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure(game, assets, screen, wall, seconds, display):
    w, h = (int(v) for v in screen.split("x"))
    with tempfile.TemporaryDirectory() as data:
        answers = run_script(game, assets, data, screen, [
            "store-set CandleStatus string 111", "store-set SaveGameOn int 1",
            f"store-set PanelWallNo int {wall}", "wait 1",
            "rect /Canvas/TitleUIObj/TitleButtonObj/LoadButton"])
        button = next(a["rect"] for a in answers if "rect" in a)
        env = dict(os.environ, DISPLAY=display, SDL_RENDER_DRIVER="software", SDL_AUDIODRIVER="dummy")
        proc = subprocess.Popen([game, "--assets", assets, "--data-dir", data, "--screen", screen], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(4)
            x, y = int(button["x"] + button["w"] / 2), int(button["y"] + button["h"] / 2)
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, check=True)
            time.sleep(6)  # the room opens, the walls warm up
            start_cpu, start = cpu_seconds(proc.pid), time.monotonic()
            time.sleep(seconds)
            share = (cpu_seconds(proc.pid) - start_cpu) / (time.monotonic() - start)
        finally:
            proc.terminate()
            proc.wait()
    return share


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("assets")
    parser.add_argument("--screen", default="1080x2340")
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    w, h = (int(v) for v in args.screen.split("x"))
    display = ":97"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{w + 100}x{h + 100}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.5)
        for name, wall in (("candles burning (wall 4)", 5), ("still (wall 1)", 1)):
            share = measure(args.game, args.assets, args.screen, wall, args.seconds, display)
            print(json.dumps({"view": name, "screen": args.screen, "coreShare": round(share, 4)}))
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
