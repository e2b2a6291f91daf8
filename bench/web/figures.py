#!/usr/bin/env python3
"""The browser build against an empty SDL2 page built the same way, in one headless Chromium,
alternating the two pages: bytes over the wire (gzip), time to the first frame, and the main
thread's CPU per frame on the game's first level (its tutorial showing).
Usage: bench/web/figures.py GAME_FOLDER EMPTY_FOLDER [ROUNDS]"""
import gzip
import os
import socket
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../tools/web'))
from browser import Browser  # noqa: E402

SAMPLE_SECONDS = 5
COUNT_FRAMES = """
window.__frames = 0;
(function tick() { window.__frames++; requestAnimationFrame(tick); })();
"""


def wire_bytes(folder):
    total = 0
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), 'rb') as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def serve(folder):
    port = free_port()
    server = subprocess.Popen([sys.executable,
                               os.path.join(os.path.dirname(__file__), '../../tools/web/serve.py'),
                               folder, '--port', str(port)], stdout=subprocess.PIPE)
    server.stdout.readline()
    return server, f'http://127.0.0.1:{port}/'


def main_thread_seconds(browser):
    metrics = browser.call('Performance.getMetrics')['metrics']
    return next(m['value'] for m in metrics if m['name'] == 'TaskDuration')


def measure(browser, url):
    """Milliseconds to the first frame, and main-thread milliseconds per frame after it."""
    browser.navigate(url)
    if not browser.wait_for('window.Module && Module.emberFirstFrame > 0', 120):
        raise SystemExit(f'{url}: no first frame')
    first = browser.evaluate('Module.emberFirstFrame')
    browser.pump(3)
    cpu0, frames0 = main_thread_seconds(browser), browser.evaluate('window.__frames')
    browser.pump(SAMPLE_SECONDS)
    cpu1, frames1 = main_thread_seconds(browser), browser.evaluate('window.__frames')
    return first, 1000 * (cpu1 - cpu0) / max(1, frames1 - frames0)


def main():
    game, empty = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    servers = [serve(game), serve(empty)]
    browser = Browser()
    try:
        browser.call('Performance.enable')
        browser.call('Network.enable')
        browser.call('Network.setCacheDisabled', cacheDisabled=True)
        browser.call('Page.addScriptToEvaluateOnNewDocument', source=COUNT_FRAMES)
        results = {'game': [], 'empty': []}
        for _ in range(rounds):
            for name, (_, url) in zip(('game', 'empty'), servers):
                browser.call('Storage.clearDataForOrigin', origin=url.rstrip('/'),
                             storageTypes='all')
                results[name].append(measure(browser, url))
    finally:
        browser.close()
        for server, _ in servers:
            server.terminate()
    sizes = {'game': wire_bytes(game), 'empty': wire_bytes(empty)}
    print(f'browser page, median of {rounds} rounds        game      empty   ratio')
    print(f"  bytes over the wire (gzip)  {sizes['game']:>12} {sizes['empty']:>10} "
          f"{sizes['game'] / sizes['empty']:7.2f}")
    for i, label in enumerate(('first frame (ms)', 'CPU per frame (ms)')):
        g = statistics.median(r[i] for r in results['game'])
        e = statistics.median(r[i] for r in results['empty'])
        print(f'  {label:<26} {g:>12.2f} {e:>10.2f} {g / e:7.2f}')


if __name__ == '__main__':
    main()
