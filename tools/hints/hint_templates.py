#!/usr/bin/env python3
"""Writes the hint and answer templates (assets/templates/hints, answers, and the two boards).

Each page is a crop of a screen: the screen's picture with the pictures its own template lays
over it, zoomed on one spot inside a masked frame, with a blinking pointer where to tap. Edit
the HINTS and ANSWERS tables and run `python3 tools/hints/hint_templates.py .` from the
repository root; the page texts live in assets/locale/<code>/hints.json, and which hints offer
an answer and which clue flags their pages record come from assets/puzzles.json.
"""
import json, os, sys
ROOT = sys.argv[1] if len(sys.argv) > 1 else "."
T = os.path.join(ROOT, 'assets/templates')
PUZZLES = json.load(open(os.path.join(ROOT, 'assets/puzzles.json')))['puzzles']
ANSWERED = {p['hint'] for p in PUZZLES if p.get('answer')}

def clue_flag_of_hint(n):
    """The clue flag hint n records: a gated puzzle's clue page records it, or its own hint
    when it has no separate clue page."""
    for p in PUZZLES:
        if 'clueHint' in p and p.get('clueHintPage', p['hint']) == n:
            return p['clueHint']
    return None

def clue_flag_of_answer(n):
    """The clue flag the answer for hint n records: its puzzle's, so the answer unlocks it."""
    for p in PUZZLES:
        if p['hint'] == n and p.get('answer'):
            return p.get('clueHint')
    return None
VIEW_W, VIEW_H = 700, 540

def img(name, pos, size, picture, extra=None, **kw):
    o = {"name": name, "position": list(pos), "size": list(size),
         "components": [{"type": "Image", "picture": picture, "raycastTarget": False}]}
    if extra: o["components"][0].update(extra)
    o.update(kw)
    return o

def text(name, pos, size, key, fontSize=44, font="sans", color="#f4efe6", minFont=22):
    return {"name": name, "position": list(pos), "size": list(size),
            "components": [{"type": "Text", "key": key, "font": font, "fontSize": fontSize, "color": color,
                            "bestFit": True, "minFontSize": minFont}]}

def clamp(c, half_pic, half_view, s):
    lim = half_pic - half_view / s
    return 0 if lim < 0 else max(-lim, min(lim, c))

# The pictures laid over a screen's background in its own template, copied (pictures only)
# so that a crop shows the screen as the player sees it.
ALWAYS_HIDDEN = {"BackButton", "PumpkinCut", "PumpkinGhost", "PumpkinOpen", "RibbonPieces"}
# the wall view draws the rack's hats from the game state; a crop shows the bare rack
HIDDEN_ON = {"walls/200": {"Hat1", "Hat2", "Hat3", "Hat4"}}
SOLVED = "solution"  # a crop's wheels at the lock's solution, as an answer shows them

def code_lock(tpl):
    return next((c for c in tpl["components"] if c["type"] == "CodeLock"), None)

def wheel_digits(tpl, wheels):
    """The digit each wheel text of a code lock shows in a crop, by the text's path: the given
    wheels, or the wheels as a new game sets them, all at 0."""
    lock = code_lock(tpl)
    if lock is None or "m_ButtonText" not in lock: return {}
    texts = lock["m_ButtonText"]
    if wheels == SOLVED: wheels = lock["m_Solution"]
    wheels = list(wheels) if wheels is not None else [0] * len(texts)
    assert len(wheels) == len(texts), f"{tpl['name']}: one digit per wheel"
    return dict(zip(texts, wheels))

def hidden_at_digits(tpl, digits):
    """The objects a code lock shows only while their wheel reads 0 that the crop's digits hide."""
    lock = code_lock(tpl)
    if lock is None: return set()
    values = [digits[t] for t in lock.get("m_ButtonText", [])]
    return {o for o, v in zip(lock.get("m_ShownAtZero", []), values) if v != 0}

def wheel_text(c, digit, s):
    out = {"type": "Text", "key": f"hints.digit{digit}", "raycastTarget": False}
    for k in ("font", "color"):
        if k in c: out[k] = c[k]
    out["fontSize"] = round(c.get("fontSize", 60) * s)
    return out

def screen_parts(pic, s, hide, pics, wheels=None):
    if not pic.startswith(("screens/", "walls/")): return []
    path = os.path.join(T, "screens", pic.split("/")[1] + ".json")
    if not os.path.exists(path): return []
    tpl = json.load(open(path))
    if tpl["components"][0].get("picture") != pic: return []
    digits = wheel_digits(tpl, wheels)
    hide = list(hide) + sorted(hidden_at_digits(tpl, digits))
    if pic == "screens/280" and not pics:
        # the hats as a new game hangs them, the cap not yet on its hook
        pics = {"Hat1": "screens/hat_bat_4", "Hat2": "screens/hat_silkhat_1", "Hat3": "screens/hat_ears_0",
                "Hat4": "screens/hat_witch_2"}
        hide = list(hide) + ["Hat0"]
    def copy(o, top, path=""):
        name = o["name"]
        path = path + name
        if top and (name in ALWAYS_HIDDEN or name in HIDDEN_ON.get(pic, ())): return None
        # hide names top-level parts, "Parent/Child" nested ones, and the gauge marks anywhere
        if path in hide or (name.startswith("Gauge") and name in hide): return None
        out = {"name": name}
        for k in ("pivot", "rotation", "scale", "stretch", "anchorMin", "anchorMax"):
            if k in o: out[k] = o[k]
        if "position" in o: out["position"] = [v * s for v in o["position"][:2]]
        if "size" in o: out["size"] = [v * s for v in o["size"]]
        if o.get("active") is False and name not in pics: return None
        for c in o.get("components", []):
            if c["type"] == "Image" and (c.get("picture") or name in pics):
                out["components"] = [{"type": "Image", "picture": pics.get(name, c.get("picture")),
                                      "raycastTarget": False}]
                for k in ("color", "preserveAspect"):
                    if k in c: out["components"][0][k] = c[k]
            if c["type"] == "Text" and path in digits:
                # a wheel's number: the lock draws it at run time, the crop draws it here
                out.setdefault("components", []).append(wheel_text(c, digits[path], s))
                if "size" not in o: out["stretch"] = True
        kids = [k for k in (copy(c, False, path + "/") for c in o.get("children", [])) if k]
        if kids: out["children"] = kids
        return out if ("components" in out or kids) else None
    return [k for k in (copy(c, True) for c in tpl.get("children", [])) if k]

def view(crop, pos=(0, 190), vw=VIEW_W, vh=VIEW_H, extra_children=()):
    """crop: dict picture, focus (cx, cy), zoom, natural size, overlays, pointer."""
    pic = crop["picture"]; s = crop.get("zoom", 1.0); w, h = crop.get("size", (1000, 860))
    cx, cy = crop.get("focus", (0, 0))
    cx = clamp(cx, w / 2, vw / 2, s); cy = clamp(cy, h / 2, vh / 2, s)
    # sized rather than scaled, so the picture is drawn sharp at its zoomed size
    screen = img("Screen", (-cx * s, -cy * s), (w * s, h * s), pic)
    screen["children"] = screen_parts(pic, s, crop.get("hide", ()), crop.get("pics", {}), crop.get("wheels")) + [
        img(f"Overlay{i}", (o[1][0] * s, o[1][1] * s), (o[2][0] * s, o[2][1] * s), o[0])
        for i, o in enumerate(crop.get("overlays", []))]
    children = [screen]
    if "pointer" in crop:
        px, py = crop["pointer"]
        children.append({"name": "TapImage", "position": [(px - cx) * s, (py - cy) * s], "size": [130, 154],
                         "pivot": [0.291, 0.815],
                         "components": [{"type": "Image", "picture": "howto/pointer", "raycastTarget": False},
                                        {"type": "HintTapImage", "m_TapImage": ".", "m_TapSprite": "howto/pointer_tap",
                                         "m_TapOffSprite": "howto/pointer"}]})
    children += list(extra_children)
    return [{"name": "View", "position": list(pos), "size": [vw, vh],
             "components": [{"type": "Image", "picture": "hints/view_bg", "raycastTarget": False},
                            {"type": "RectMask"}],
             "children": children},
            img("Frame", pos, (vw + 60, vh + 40), "hints/frame")]

def page_buttons(with_answer, y=190):
    def button(name, x, handler, holder, arrow, nested):
        inner = {"name": holder, "stretch": True,
                 "components": [{"type": "Image", "picture": "" if nested else arrow, "raycastTarget": False}]}
        if nested:
            inner["children"] = [{"name": "Image", "stretch": True,
                                  "components": [{"type": "Image", "picture": arrow, "raycastTarget": False}]}]
        return {"name": name, "position": [x, y], "size": [120, 120],
                "components": [{"type": "Image"}, {"type": name},
                               {"type": "Button", "onClick": [f"{name}.{handler}"]}],
                "children": [inner]}
    out = [button("HintLeftButton", -410, "OnHintLeftButton", "LeftImageObj", "ui/turn_left", False),
           button("HintRightButton", 410, "OnHintRightButton", "RightImageObj", "ui/turn_right", True)]
    if with_answer:
        out.append({"name": "HintAnswerButton", "position": [0, -450], "size": [420, 120],
                    "components": [{"type": "Image"}, {"type": "HintAnswerButton"},
                                   {"type": "Button", "onClick": ["HintAnswerButton.OnHintAnswerButton"]}],
                    "children": [{"name": "AnswerImageObj", "stretch": True,
                                  "components": [{"type": "Image", "picture": "hints/answer_button",
                                                  "raycastTarget": False}],
                                  "children": [text("Text", (30, 0), (300, 90), "hints.answerButton", 46,
                                                    "sans-bold", "#fff8e4")]}]})
    return out

W1, W2, W3 = "walls/100", "walls/200", "walls/300"
def C(picture, focus=(0, 0), zoom=1.0, pointer=None, overlays=(), size=(1000, 860), hide=(), pics=None,
      wheels=None):
    """wheels: the digits a code lock's wheels show in the crop: SOLVED for its solution, unless
    told 0 each, as a new game sets them."""
    d = {"picture": picture, "focus": focus, "zoom": zoom, "overlays": list(overlays), "size": size,
         "hide": list(hide), "pics": pics or {}, "wheels": wheels}
    if pointer is not None: d["pointer"] = pointer
    return d

BROKEN = {"EggA": "screens/egg_a_broken", "EggB": "screens/egg_b_broken", "EggC": "screens/egg_c_crystal",
          "EggD": "screens/egg_d_broken"}
GAUGES_OFF = [f"Gauge{g}Mark{m}" for g in range(1, 5) for m in range(4)]
def gauges(levels):
    return [f"Gauge{g + 1}Mark{m}" for g, level in enumerate(levels) for m in range(4) if m >= level]
# The close-up screens as the player sees them at the hint's stage of the game: their
# templates show every variant at once, the screen components pick one at run time.
MUG = ["MugGhost"]
FOGGED = ["MirrorWiped", "MirrorGhost"]
CORNER = ["CurtainOpen", "MirrorWiped", "PumpkinGhost", "RibbonCut", "RibbonCutMoonlit"]
WEST_OPEN = ["CurtainClosed", "RibbonCutOpen", "RibbonCutClosed", "PumpkinGhost"]
WEST_CLOSED = ["RibbonCutOpen", "RibbonCutClosed", "PumpkinGhost"]
DARK_CANDLES = [f"Candle{k}/Lit" for k in (1, 2, 3)]
EMPTY_BOX = [f"Crystal{c}" for c in ("Purple", "Blue", "Yellow", "White", "Red")]
SHUT_DOORS = ["LeftDoor/Open", "RightDoor/Open"]
PICTURE_GHOSTS = [f"Ghost{g}" for g in "CDEFGH"]
# the tower's faces from the top pumpkin down, as the card of 141 draws them
TOWER_FACES = [4, 2, 4, 4, 2]
TOWER_SOLVED = {f"Pumpkin{k + 1}": f"screens/470_face{f}" for k, f in enumerate(TOWER_FACES)}
# hint number: (screen no, start page, page that records the clue flag or None, pages [crop]);
# whether a hint offers an answer and which clue flag it records come from the puzzle table
HINTS = {
    0: (0, 0, None, [None]),
    1: (120, 1, None, [C(W1, (-235, 70), 0.9, (-235, 120)), C("screens/110", (-245, 30), 1.3, (-245, 30))]),
    2: (450, 1, None, [C("screens/450", (133, 118), 0.75, (133, 118), hide=MUG),
                            C("screens/450", (133, 110), 1.7, (150, 100), hide=MUG)]),
    10: (230, 1, 1, [C("screens/220", (90, -92), 1.2, (90, -92)),
                                   C("screens/450", (0, 340), 0.85, hide=MUG)]),
    27: (480, 1, 1, [C("screens/480", (-100, 90), 0.75, (-100, 90), hide=WEST_CLOSED),
                                   C("screens/480", (-100, 90), 0.95, hide=WEST_OPEN)]),
    8: (270, 1, None, [C("screens/280", (-250, -150), 1.1, (-400, -250)), C("screens/270", (0, 20), 0.85, (-330, -250), hide=GAUGES_OFF)]),
    9: (421, 1, None, [C("screens/420", (120, 110), 0.75, (120, 110), hide=CORNER),
                            C("screens/421", (0, 70), 0.8, (0, 70), hide=FOGGED)]),
    11: (240, 1, None, [C("screens/421", (0, 70), 0.8, hide=["MirrorGhost"]), C("screens/240", (0, 60), 0.9, (-240, -20))]),
    12: (220, 1, None, [C(W2, (346, -209), 1.4, (346, -209)), C("screens/220", (-213, -150), 1.1, (-213, -190))]),
    13: (480, 1, None, [C("screens/480", (60, -60), 0.75, (256, -190), hide=WEST_OPEN),
                             C("screens/480", (256, -190), 1.4, (256, -190), hide=WEST_OPEN)]),
    # the picture without its ghosts: which way each faces is the answer
    18: (320, 1, None, [C("screens/320", (0, 60), 0.75, (0, 120), hide=PICTURE_GHOSTS),
                        C("screens/320", (0, -40), 0.9, (200, -230), hide=PICTURE_GHOSTS)]),
    19: (211, 1, None, [C(W2, (-92, 58), 1.8, (-92, 58)), C("screens/211", (0, 10), 0.9, (-270, 10))]),
    20: (430, 1, 1, [C("screens/211", (0, 10), 0.9, pics=dict(BROKEN, EggC="screens/egg_c_broken")),
                                   C("screens/430", (0, 90), 0.8, (-240, -10))]),
    21: (310, 1, 1, [C("screens/310", (0, 40), 0.75, (0, 40), hide=["Image311"]),
                                    C("screens/310", (0, 40), 0.75)]),
    22: (280, 1, None, [C("screens/310", (0, 40), 0.8), C("screens/280", (0, 0), 0.85, (150, 130))]),
    3: (130, 1, None, [C("screens/281", (0, 60), 0.9), C("screens/130", (0, -110), 0.9, (0, -150))]),
    4: (0, 0, None, [C(W2, (-315, -86), 1.1, (-315, -86))]),
    # the web has no close-up: the exit wall itself
    5: (300, 1, None, [C(W3, (-330, 310), 1.6, (-330, 310), hide=["Image300a"]),
                            C(W3, (-330, 310), 2.2, (-330, 310), hide=["Image300a"])]),
    6: (140, 1, None, [C("items/memo", (0, 0), 1.7, None, size=(300, 300)), C("screens/140", (0, 40), 0.85, (320, -80))]),
    14: (470, 1, None, [C("screens/141", (0, 60), 0.9, hide=["CrystalWhite"]),
                            C("screens/470", (-20, 70), 0.7, (-60, 97))]),
    15: (445, 1, None, [C("screens/440", (-25, 190), 1.7, (-25, 215), hide=DARK_CANDLES),
                             C("screens/445", (0, 100), 0.75, (-14, 231))]),
    16: (250, 1, 1, [C("screens/446", (0, 100), 0.75), C("screens/250", (0, 60), 0.9, (-160, -20))]),
    17: (290, 1, None, [C("screens/251", (0, -120), 1.2, (0, -160)), C("screens/280", (170, -200), 1.2, (170, -250))]),
    26: (211, 1, None, [C("screens/211", (0, 10), 0.9, pics=BROKEN), C("screens/211", (90, 10), 1.7, (90, 10), pics=BROKEN)]),
    23: (425, 1, None, [C("screens/411", (0, 40), 0.75), C("screens/425", (0, 120), 0.75, (-157, 199), hide=EMPTY_BOX)]),
    24: (371, 1, None, [C("screens/426", (0, 0), 0.75), C("screens/371", (0, 15), 0.8, (0, 15))]),
    25: (380, 1, None, [C("screens/380", (0, -5), 0.8, hide=SHUT_DOORS), C("screens/330", (0, 40), 0.8)]),
}

def hint_template(n):
    screen_no, start, record_page, pages = HINTS[n]
    answer = n in ANSWERED
    flag = clue_flag_of_hint(n)
    assert (flag is None) == (record_page is None), f"hint {n}: a recording page needs a clue flag to record"
    record = [] if flag is None else [(flag, record_page)]
    children, refs = [], []
    for k, crop in enumerate(pages):
        kids = []
        if crop is None:  # the "all done" page: the six ghosts together
            ghosts = [img(f"Ghost{i+1}", (-275 + i * 110, 190 + (25 if i % 2 else -25)), (120, 150), f"ghosts/ghost{i+1}",
                          {"preserveAspect": True}) for i in range(6)]
            kids += [img("Backing", (0, 190), (VIEW_W, VIEW_H), "hints/view_bg")] + ghosts
            kids.append(img("Frame", (0, 190), (VIEW_W + 60, VIEW_H + 40), "hints/frame"))
        else:
            kids += view(crop)
        kids.append(text("Text", (0, -250), (820, 260), f"hints.h{n}.p{k}"))
        children.append({"name": f"Page{k}", "children": kids})
        refs.append(f"Page{k}")
    children += page_buttons(answer)
    comp = {"type": "HintBase", "m_PageObj": refs, "m_HintScreenNo": screen_no, "m_StartPageNo": start,
            "m_OnAnswer": answer, "m_OnHint": bool(record),
            "m_HintNo": [f for f, _ in record] or [0], "m_SaveHintPageNo": [p for _, p in record] or [0]}
    return {"name": f"Hint{n}", "components": [comp], "children": children}

def tiles(items, y, step=130, size=(110, 140)):
    """items: list of (picture, digit or None)."""
    out = []
    x0 = -(len(items) - 1) * step / 2
    for i, (pic, digit) in enumerate(items):
        o = img(f"Mark{i}", (x0 + i * step, y), size, pic)
        if digit is not None:
            o["children"] = [text("Digit", (0, 0), (100, 120), f"hints.digit{digit}", 88, "sans-bold", "#2b1d33", 40)]
        o["components"][0]["preserveAspect"] = True
        out.append(o)
    return out

DIAL_COUNT_H = 62  # the dial answer's numbers to turn to, under its arrows
STEP_BADGE = 56  # the numbered disc under each step of an answer whose order matters
def numbered(row, steps=None, gap=10):
    """Puts a badge with its step number under each of the first `steps` marks of a row, so a
    sequence reads in its order whichever way the player reads the text."""
    row = [dict(o) for o in row]
    for i, o in enumerate(row[:len(row) if steps is None else steps]):
        below = -(o["size"][1] / 2 + STEP_BADGE / 2 + gap)
        o["children"] = o.get("children", []) + [
            {**img("Step", (0, below), (STEP_BADGE, STEP_BADGE), "hints/step"),
             "children": [text("Digit", (0, 1), (40, 40), f"hints.digit{i + 1}", 34, "sans-bold", "#2b1d33", 18)]}]
    return row

def digits(ds, y=-20):
    return tiles([("hints/tile", d) for d in ds], y)
def arrows(seq, y=-20):
    return tiles([(f"hints/arrow_{'right' if c == 'R' else 'left'}", None) for c in seq], y, 130, (120, 120))

SOLVED_HATS = {"Hat0": "screens/hat_cap_0", "Hat2": "screens/hat_silkhat_1", "Hat3": "screens/hat_ears_2",
               "Hat4": "screens/hat_witch_3", "Hat1": "screens/hat_bat_4"}
# hint number: (view crop, row); the clue flag it records comes from the puzzle table
ANSWERS = {
    3: (C("screens/130", (0, -90), 0.8, wheels=SOLVED), digits([3, 0, 6, 2, 5])),
    6: (None, numbered(tiles([(f"hints/arrow_{a}", None) for a in "right left left right left".split()], 10, 130,
                             (120, 120)), gap=DIAL_COUNT_H + 12)),
    8: (C("screens/270", (0, 20), 0.8, hide=gauges([4, 1, 3, 2])), digits([4, 1, 3, 2])),
    10: (C("screens/230", (0, 0), 0.75), numbered(tiles([(f"hints/chip_{c}", None) for c in
                                                        "green red red yellow yellow green".split()], -20, 125, (115, 115)))),
    # the faces from the top pumpkin down
    14: (C("screens/470", (-60, 70), 0.5, pics=TOWER_SOLVED),
         numbered(tiles([(f"screens/470_face{f}", None) for f in TOWER_FACES], -20, 168, (160, 89)))),
    16: (C("screens/250", (0, 60), 0.8, wheels=SOLVED), digits([4, 8, 2])),
    18: (C("screens/320", (0, 86), 1.0), numbered(arrows("RLLLRL"))),
    # the egg labels under the wheels read the digits by pattern
    20: (C("screens/430", (0, 0), 0.7, wheels=SOLVED), digits([3, 5, 1, 4])),
    # hooks 1 to 4 numbered as the card behind the curtain numbers them; the bat's perch stands apart
    22: (C("screens/280", (0, 60), 0.8, pics=SOLVED_HATS),
         numbered(tiles([(f"screens/hat_{h}", None) for h in "cap silkhat ears witch".split()]
                        + [("", None), ("screens/hat_bat", None)], -20, 120, (120, 120)), steps=4)),
    23: (C("screens/411", (0, 40), 0.56), []),
    25: (C("screens/330", (0, 40), 0.62), numbered(arrows("RLLRR"))),
}

def answer_template(n):
    crop, row = ANSWERS[n]
    flag = clue_flag_of_answer(n)
    kids = []
    comps = []
    if n == 6:
        # the two memo halves slide together into the whole memo
        # each half is drawn shifted inside its picture; the offsets put it back in place
        memo = [{"name": "MemoLeft", "position": [-100, 0], "children": [img("Image", (-75, 0), (300, 300), "items/memo1")]},
                {"name": "MemoRight", "position": [100, 0], "children": [img("Image", (50, 0), (300, 300), "items/memo2")]}]
        v = view(C("", (0, 0), 1.0), (0, 290), 700, 360, memo)
        v[0]["children"] = memo
        kids += v
        comps.append({"type": "Answer7Page", "ImageLeftObj": "View/MemoLeft", "ImageRightObj": "View/MemoRight"})
        row = [dict(o) for o in row]
        for i, o in enumerate(row):
            # the number to turn to, between the arrow and its step number
            count = text("Count", (0, -(o["size"][1] + DIAL_COUNT_H) / 2 - 4), (120, DIAL_COUNT_H),
                         f"hints.digit{[3, 6, 2, 5, 1][i]}", 56, "sans-bold", "#ffd27a", 30)
            o["children"] = [count] + o.get("children", [])
        kids += row
    else:
        kids += view(crop, (0, 290), 700, 360)
        kids += row
    # numbered steps push the text a little lower
    numbered_steps = any(c["name"] == "Step" for o in row for c in o.get("children", []))
    text_y, text_h = (-300, 240) if numbered_steps else (-250, 250)
    kids.append(text("Text", (0, text_y), (820, text_h), f"hints.a{n}"))
    page = {"name": "Page0", "components": comps, "children": kids}
    children = [page] + page_buttons(False, 290)
    comp = {"type": "AnswerBase", "m_PageObj": ["Page0"], "m_OnHint": flag is not None,
            "m_HintNo": [flag or 0], "m_SaveHintPageNo": [0]}
    return {"name": f"Answer{n}", "components": [comp], "children": children}

def board(name, comp, title):
    return {"name": name, "tag": name, "components": [comp], "children": [
        {"name": "Shade", "size": [3000, 4000], "components": [{"type": "Image", "picture": "howto/shade"}]},
        img("BG", (0, 40), (940, 1300), "howto/board"),
        {"name": "Header", "position": [0, 700], "size": [480, 154],
         "components": [{"type": "Image", "picture": "howto/header", "raycastTarget": False}],
         "children": [text("Text", (-10, -23), (380, 84), title, 46, "sans-bold", "#fff8e4", 26)]},
        {"name": "CloseButton", "position": [0, -545], "size": [130, 130],
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [f"..:{name}.OnCloseButton"]}],
         "children": [img("Image", (0, 0), (110, 110), "ui/close")]}]}

def dump(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")

assert set(ANSWERS) == ANSWERED, "the puzzle table and ANSWERS disagree on which hints have answers"
for n in HINTS: dump(f"{T}/hints/Hint{n}.json", hint_template(n))
for n in ANSWERS: dump(f"{T}/answers/Answer{n}.json", answer_template(n))
names = [f"hints/Hint{n}" if n in HINTS else "" for n in range(29)]
dump(f"{T}/boards/HintBoard.json", board("HintBoard", {"type": "HintBoard", "m_HintObj": names,
                                                       "m_CloseImageObj": "CloseButton/Image"}, "hints.title"))
order = sorted(ANSWERS)
dump(f"{T}/boards/AnswerBoard.json", board("AnswerBoard", {"type": "AnswerBoard",
     "m_AnswerObj": [f"answers/Answer{n}" for n in order], "m_AnswerNo": order,
     "m_CloseImageObj": "CloseButton/Image"}, "hints.answerTitle"))
