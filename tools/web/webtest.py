#!/usr/bin/env python3
"""The browser build's tests in a headless Chromium: the page loads and draws, the bot wins
levels 1 to 10 on the page's own profile, a reload keeps the level, and reloads at random
moments of the bot's play lose no acknowledged write. Exits 1 on the first failure."""
import argparse
import base64
import os
import random
import re
import signal
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

WON = re.compile(r'^level (\d+) won in')
POINTER = re.compile(r'^\[info\] bot pointer (down|up) at (-?\d+),(-?\d+)$')
MOVE = re.compile(r'^\[[a-z]+\] level (\d+) move 1:')

# The page keeps, beside each console line, how many copies into IndexedDB had completed then
# and whether one was under way, so a win can be checked against the copies that followed it.
RECORDER = """
window.__lines = [];
['log', 'warn', 'error'].forEach(function (kind) {
  var original = console[kind];
  console[kind] = function (text) {
    var m = window.Module || {};
    window.__lines.push([String(text), m.emberPersisted || 0, performance.now()]);
    original.apply(console, arguments);
  };
});
"""


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def distinct_colours(browser, path):
    """Colours of a screenshot, counted by the page itself from the PNG (up to 64)."""
    with open(path, 'rb') as f:
        data = base64.b64encode(f.read()).decode()
    browser.call('Runtime.evaluate', awaitPromise=True, returnByValue=True, expression="""
      new Promise(function (done) {
        var image = new Image();
        image.onload = function () {
          var c = document.createElement('canvas');
          c.width = image.width; c.height = image.height;
          var g = c.getContext('2d');
          g.drawImage(image, 0, 0);
          var px = g.getImageData(0, 0, c.width, c.height).data, seen = {}, n = 0;
          for (var i = 0; i < px.length && n < 64; i += 4 * 7) {
            var key = (px[i] >> 3) + ',' + (px[i + 1] >> 3) + ',' + (px[i + 2] >> 3);
            if (!seen[key]) { seen[key] = 1; n++; }
          }
          window.__colours = n; done(n);
        };
        image.src = 'data:image/png;base64,%s';
      })""" % data)
    return browser.evaluate('window.__colours')


class Page:
    def __init__(self, browser, url):
        self.browser = browser
        self.url = url
        browser.call('Page.addScriptToEvaluateOnNewDocument', source=RECORDER)

    def open(self, query=''):
        self.browser.navigate(self.url + query)
        self.wait_first_frame()

    def forget_profile(self):
        """Leaves the page first, so that no copy into IndexedDB comes after the clearing."""
        self.browser.navigate('about:blank')
        self.browser.pump(0.5)
        self.browser.call('Storage.clearDataForOrigin', origin=self.url.rstrip('/'),
                          storageTypes='all')

    def wait_first_frame(self, seconds=90):
        check(self.browser.wait_for('window.Module && Module.emberFirstFrame > 0', seconds),
              f'no first frame within {seconds} s: {self.lines()[-5:]}')

    def lines(self):
        return self.browser.evaluate('window.__lines || []') or []

    def wait_line(self, pattern, seconds):
        end = time.time() + seconds
        while time.time() < end:
            for text, copies, _ in self.lines():
                m = pattern.match(text)
                if m:
                    return int(m.group(1)), copies
            self.browser.pump(0.3)
        raise Failure(f'no line like {pattern.pattern} within {seconds} s: {self.lines()[-5:]}')

    def acknowledged(self):
        """The highest level whose win is surely in IndexedDB: its "won" line, then the next
        level's first move (the win is committed by then), then two completed copies, so that
        one began after that move."""
        lines = self.lines()
        best = 0
        now = self.browser.evaluate('Module.emberPersisted') or 0
        for i, (text, _, _) in enumerate(lines):
            m = WON.match(text)
            if not m:
                continue
            level = int(m.group(1))
            for later, copies, _ in lines[i + 1:]:
                n = MOVE.match(later)
                if n and int(n.group(1)) == level + 1:
                    if now >= copies + 2:
                        best = max(best, level)
                    break
        return best


def test_load_and_pictures(browser, page, shots):
    browser.navigate(page.url)
    time.sleep(0.3)
    loading = os.path.join(shots, 'loading.png')
    browser.screenshot(loading)
    page.wait_first_frame()
    browser.pump(2)
    splash = os.path.join(shots, 'splash.png')
    browser.screenshot(splash)
    for path in (loading, splash):
        check(distinct_colours(browser, path) >= 3, f'{path} is blank')
    check(not browser.evaluate('document.getElementById("cover").offsetParent'),
          'the loading cover stays over the game')


def test_bot_wins_ten(browser, page, shots, seconds):
    """Returns the level acknowledged at the end."""
    page.open('?autoplay=1000')
    page.wait_line(re.compile(r'^\[[a-z]+\] level (2) move 1:'), seconds)
    level = os.path.join(shots, 'level.png')
    browser.screenshot(level)
    check(distinct_colours(browser, level) >= 3, f'{level} is blank')
    page.wait_line(re.compile(r'^\[[a-z]+\] level (11) move 1:'), seconds)
    lost = [t for t, _, _ in page.lines() if re.match(r'^level \d+ lost', t)]
    check(not lost, f'the bot lost: {lost}')
    end = time.time() + 30
    while page.acknowledged() < 10 and time.time() < end:
        browser.pump(0.3)
    kept = page.acknowledged()
    check(kept >= 10, f'only level {kept} acknowledged after ten wins')
    return kept


def test_says_why_it_cannot_start(browser, folder):
    """Served without cross-origin isolation the game's threads cannot start: the page says so."""
    port = free_port()
    plain = subprocess.Popen([sys.executable, '-m', 'http.server', str(port), '--bind',
                              '127.0.0.1', '--directory', folder],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        browser.pump(0.5)  # the server's start
        browser.navigate(f'http://127.0.0.1:{port}/')
        said = 'document.getElementById("message").textContent'
        check(browser.wait_for(f'{said}.indexOf("cross-origin isolation") >= 0', 20),
              f'the page without isolation says: {browser.evaluate(said)!r}')
    finally:
        plain.terminate()


def test_follows_resizes(browser, page, shots):
    """A landscape desktop letterboxes the portrait frame and a phone turned upright fills its
    width; either way the canvas's pixels follow its size on the page."""
    page.open()
    size = ('(function () { var c = Module.canvas, r = c.getBoundingClientRect();'
            ' return [c.width, c.height, Math.round(r.width), Math.round(r.height)]; })()')
    try:
        for width, height in ((1280, 720), (390, 844)):
            browser.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                         deviceScaleFactor=1, mobile=False)
            browser.pump(2)
            w, h, css_w, css_h = browser.evaluate(size)
            check((w, h) == (css_w, css_h),
                  f'{width}x{height}: canvas {w}x{h}, shown {css_w}x{css_h}')
            check(abs(w / h - 9 / 16) < 0.02 and (h == height or w == width),
                  f'{width}x{height}: the frame is {w}x{h}')
            shot = os.path.join(shots, f'resized-{width}x{height}.png')
            browser.screenshot(shot)
            check(distinct_colours(browser, shot) >= 3, f'{shot} is blank')
    finally:
        browser.call('Emulation.clearDeviceMetricsOverride')


def bot_gestures(page, level):
    """The bot's presses and releases up to its win of LEVEL: (kind, x, y, ms after the first
    frame), in the canvas's pixels."""
    page.wait_line(re.compile(r'^level (%d) won in' % level), 300)
    first = page.browser.evaluate('Module.emberFirstFrame')
    gestures = []
    for text, _, at in page.lines():
        m = POINTER.match(text)
        if m:
            gestures.append((m.group(1), int(m.group(2)), int(m.group(3)), at - first))
        if WON.match(text):
            break
    return gestures


def play_gestures(browser, gestures):
    """Plays presses and releases as the page's own mouse, keeping at least the bot's pace."""
    box = browser.evaluate('(function () { var c = Module.canvas, r = c.getBoundingClientRect();'
                           ' return [r.left, r.top, r.width / c.width, r.height / c.height]; })()')
    to_page = lambda x, y: (box[0] + x * box[2], box[1] + y * box[3])  # noqa: E731
    start = time.time() - browser.evaluate('(performance.now() - Module.emberFirstFrame) / 1000')
    lag = 0.0
    pressed = None
    for kind, x, y, at in gestures:
        lag += 0.25
        while time.time() - start < at / 1000 + lag:
            browser.pump(0.02)
        px, py = to_page(x, y)
        if kind == 'down':
            browser.call('Input.dispatchMouseEvent', type='mouseMoved', x=px, y=py)
            browser.call('Input.dispatchMouseEvent', type='mousePressed', x=px, y=py,
                         button='left', clickCount=1)
            pressed = (px, py)
            continue
        if pressed and pressed != (px, py):
            for i in range(1, 13):
                browser.call('Input.dispatchMouseEvent', type='mouseMoved', button='left',
                             x=pressed[0] + (px - pressed[0]) * i / 12,
                             y=pressed[1] + (py - pressed[1]) * i / 12)
                browser.pump(0.03)
            browser.pump(0.4)
            lag += 0.8
        else:
            browser.pump(0.05)
        browser.call('Input.dispatchMouseEvent', type='mouseReleased', x=px, y=py,
                     button='left', clickCount=1)
        pressed = None


def test_pointer_plays_level_one(browser, page):
    """The bot's gestures of level 1, learnt on one fresh profile, played by the page's mouse
    on another: the reloaded page goes on at level 2."""
    page.forget_profile()
    page.open('?autoplay=1000')
    gestures = bot_gestures(page, 1)
    check(len(gestures) >= 4, f'the bot made only {len(gestures)} presses and releases')
    page.forget_profile()
    page.open()
    play_gestures(browser, gestures)
    end = time.time() + 10
    copies = browser.evaluate('Module.emberPersisted')
    while browser.evaluate('Module.emberPersisted') < copies + 2 and time.time() < end:
        browser.pump(0.3)
    page.open('?autoplay=1000')
    first, _ = page.wait_line(MOVE, 300)
    check(first == 2, f'after the mouse played level 1 the page plays level {first}')
    page.forget_profile()


def test_reload_keeps_level(browser, page, shots, won):
    check(won, 'no level won to keep')
    kept = won[0]
    page.open()
    browser.pump(3)
    home = os.path.join(shots, 'home.png')
    browser.screenshot(home)
    check(distinct_colours(browser, home) >= 3, f'{home} is blank')
    page.open('?autoplay=1000')
    first, _ = page.wait_line(MOVE, 300)
    check(first > kept, f'the reloaded page plays level {first}, level {kept} was won')


def test_random_reloads(page, trials, rng):
    """Reloads at a random moment of a level, and every fifth time within three seconds of a
    win, while the copy into IndexedDB may be under way."""
    page.open('?autoplay=1000')
    acknowledged = 0
    for trial in range(trials):
        first, _ = page.wait_line(MOVE, 300)
        check(first > acknowledged,
              f'trial {trial}: the page plays level {first}, level {acknowledged} was acknowledged')
        if trial % 5 == 4:
            page.wait_line(WON, 180)
            page.browser.pump(rng.uniform(0.0, 3.0))
        else:
            page.browser.pump(rng.uniform(0.0, 8.0))
        acknowledged = max(acknowledged, page.acknowledged())
        page.open('?autoplay=1000')
    print(f'{trials} reloads, up to level {acknowledged} acknowledged, none lost')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder', help='the built page (build/web/bin)')
    parser.add_argument('--reloads', type=int, default=50)
    parser.add_argument('--shots', default='build/webtest')
    parser.add_argument('--bot-seconds', type=int, default=900)
    parser.add_argument('--seed', type=int, default=int(time.time()))
    options = parser.parse_args()
    # A time limit's signal still closes Chromium and the server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    os.makedirs(options.shots, exist_ok=True)
    port = free_port()
    server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), 'serve.py'),
                               options.folder, '--port', str(port)], stdout=subprocess.PIPE)
    server.stdout.readline()
    browser = Browser()
    page = Page(browser, f'http://127.0.0.1:{port}/')
    rng = random.Random(options.seed)
    print(f'browser tests, seed {options.seed}')
    kept = []
    steps = [('load and pictures', lambda: test_load_and_pictures(browser, page, options.shots)),
             ('plain words without isolation',
              lambda: test_says_why_it_cannot_start(browser, options.folder)),
             ('the page follows resizes',
              lambda: test_follows_resizes(browser, page, options.shots)),
             ('the mouse plays level 1', lambda: test_pointer_plays_level_one(browser, page)),
             ('bot wins levels 1-10', lambda: kept.append(
                 test_bot_wins_ten(browser, page, options.shots, options.bot_seconds))),
             ('reload keeps the level',
              lambda: test_reload_keeps_level(browser, page, options.shots, kept)),
             ('random reloads', lambda: test_random_reloads(page, options.reloads, rng))]
    failed = 0
    try:
        for name, step in steps:
            start = time.time()
            try:
                step()
                print(f'passed: {name} ({time.time() - start:.1f} s)', flush=True)
            except Failure as failure:
                failed += 1
                print(f'FAILED: {name}: {failure}', flush=True)
    finally:
        browser.close()
        server.terminate()
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
