#!/usr/bin/env python3
"""Renders every screen, board and view of the game in each display class to PNG files and
puts them on one contact sheet per class.

    tools/screenshots/shoot.py --game build/release/ghostroom --assets build/release/assets --out DIR

The game runs headless with its debug tools (for the checkpoint skips that reach later views);
it is driven through its automation script on a pipe, one command at a time.
"""
import argparse
import json
import os
import shutil
import subprocess
import tempfile

CLASSES = ["1080x1920", "1080x2340", "1536x2048", "1080x2160", "1080x2400"]
SKIPPED = {391}  # the way out is shot with the clear view over it


ANSWERED_CHECKPOINT = 21  # after the yellow crystal: the crystal box, a step with an answer
SOLVED_CHECKPOINT = 20  # the solved views are shot from here: most locks open, the crystal box not yet


def solved_views(assets, checkpoint):
    """The solved views of the puzzles done at the checkpoint, from the puzzle table."""
    with open(os.path.join(assets, "puzzles.json")) as f:
        puzzles = json.load(f)["puzzles"][:checkpoint]
    return {p["solvedScreen"] for p in puzzles if p.get("solvedScreen")}


def wall_of(screen):
    return 5 if 460 <= screen < 500 else screen // 100


class Game:
    def __init__(self, exe, assets, screen):
        self.data = tempfile.mkdtemp(prefix="shots-")
        self.proc = subprocess.Popen(
            [exe, "--headless", "--debug", "--keep-going", "--screen", screen, "--assets", assets,
             "--data-dir", self.data, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        return json.loads(self.proc.stdout.readline())

    def state(self):
        return self.ask("state")["state"]

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()
        shutil.rmtree(self.data, ignore_errors=True)


def shoot(game, folder, name, shots):
    path = os.path.join(folder, name + ".png")
    game.ask("wait 0.4")
    game.ask("screenshot " + path)
    shots.append(path)


def turn_to(game, wall):
    for _ in range(5):
        if wall_of(game.state()["nowScreenNo"]) == wall:  # the room shows the wall's base screen
            return
        game.ask("tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton")
        game.ask("wait 0.6")


def skip_to(game, checkpoint):
    for command in ["tap-node /Canvas/Game/MenuObj/MenuButton", "wait 0.3",
                    "tap-node /Canvas/UILayer/MenuBoard/GrpDebugButton/TestSkipButton", "wait 0.3",
                    "tap-node /Canvas/UILayer/TestSkipBoard/SkipButton%d" % checkpoint, "wait 0.5",
                    "tap-node /Canvas/TitleUIObj/TitleButtonObj/LoadButton", "wait 3"]:
        game.ask(command)


def board(game, folder, name, shots, message, close):
    game.ask("send UIController " + message)
    shoot(game, folder, name, shots)
    for path in close:
        if "error" not in game.ask("tap-node " + path):
            break
    game.ask("wait 0.6")


def room(game, folder, prefix, screens, shots):
    for wall in (1, 2, 3, 5, 4):
        turn_to(game, wall)
        for screen in screens:
            if wall_of(screen) == wall and screen not in SKIPPED:
                game.ask("send PanelWall%d OnScreenButton %d" % (wall, screen))
                shoot(game, folder, "%s%d" % (prefix, screen), shots)
        game.ask("send PanelWall%d OnScreenButton %d" % (wall, {1: 100, 2: 200, 3: 300, 4: 410, 5: 460}[wall]))


def shoot_class(exe, assets, screen, folder, screens):
    shots = []
    game = Game(exe, assets, screen)
    try:
        game.ask("wait 1")
        shoot(game, folder, "title", shots)
        board(game, folder, "board-howtoplay", shots, "DispHowToPlayBoard",
              ["/Canvas/UILayer/HowToPlayBoard/CloseButton"])
        board(game, folder, "board-language", shots, "DispLanguageBoard",
              ["/Canvas/UILayer/LanguageBoard/Panel/CloseButton"])
        game.ask("tap-node /Canvas/TitleUIObj/TitleButtonObj/StartButton")
        game.ask("wait 3")
        room(game, folder, "screen-", screens, shots)
        board(game, folder, "board-menu", shots, "DispMenuBoard", ["/Canvas/UILayer/MenuBoard/CloseButton"])
        board(game, folder, "board-sound", shots, "DispSoundBoard", ["/Canvas/UILayer/SoundBoard/Panel/CloseButton"])
        board(game, folder, "board-hint", shots, "DispHintBoard", ["/Canvas/UILayer/HintBoard/CloseButton"])
        board(game, folder, "board-thanks", shots, "DispSpecialThanksBoard",
              ["/Canvas/UILayer/SpecialThanksBoard/CloseButton"])
        board(game, folder, "board-ghostbook", shots, "DispZoomObakeBookBoard",
              ["/Canvas/Game/RoomLayer/ZoomObakeBookBoard/CloseButton"])
        skip_to(game, SOLVED_CHECKPOINT)
        room(game, folder, "solved-", [s for s in screens if s in solved_views(assets, SOLVED_CHECKPOINT)], shots)
        game.ask("tap-node /Canvas/Game/ItemObj/Slot1")
        game.ask("tap-node /Canvas/Game/ItemObj/Slot1")
        shoot(game, folder, "board-item", shots)
        game.ask("tap-node /Canvas/Game/RoomLayer/ZoomItemBoard/CloseButton")
        # The hint and answer boards where the next step has an answer (the crystal box): the
        # answer board is offered only for such steps, and would be shot empty elsewhere.
        game.ask("wait 0.5")
        skip_to(game, ANSWERED_CHECKPOINT)
        # The skip board leaves the keyhole's event to the next start's repair: set it as that would.
        game.ask("send GameController SaveEventInfo 17")
        board(game, folder, "board-hint-late", shots, "DispHintBoard", ["/Canvas/UILayer/HintBoard/CloseButton"])
        board(game, folder, "board-answer", shots, "DispAnswerBoard", ["/Canvas/UILayer/AnswerBoard/CloseButton"])
        game.ask("wait 1")
        skip_to(game, 24)
        turn_to(game, 3)
        game.ask("send PanelWall3 OnScreenButton 380")
        game.ask("wait 2")
        shoot(game, folder, "clear", shots)
    finally:
        game.close()
    return shots


def contact_sheet(shots, path, tile):
    if not shutil.which("montage"):
        print("montage (ImageMagick) not found: no contact sheet")
        return
    # Each picture is shrunk as it is read, so a sheet of tall screenshots stays within
    # ImageMagick's memory limits.
    small = [shot + "[270x480]" for shot in shots]
    subprocess.run(["montage", *small, "-tile", "%dx" % tile, "-geometry", "270x480+4+4", "-background",
                    "#140b17", path], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--classes", nargs="*", default=CLASSES)
    args = parser.parse_args()
    screens = sorted(int(f[:-5]) for f in os.listdir(os.path.join(args.assets, "templates", "screens"))
                     if f.endswith(".json") and f[:-5].isdigit())
    for screen in args.classes:
        folder = os.path.join(args.out, screen)
        os.makedirs(folder, exist_ok=True)
        shots = shoot_class(args.game, args.assets, screen, folder, screens)
        contact_sheet(shots, os.path.join(args.out, "sheet-%s.png" % screen), 10)
        print("%s: %d pictures in %s" % (screen, len(shots), folder))


if __name__ == "__main__":
    main()
