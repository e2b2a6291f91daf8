#!/usr/bin/env python3
"""A headless Chromium driven over the DevTools protocol, for the browser build's tests and
figures: open a page, evaluate script, send pointer events, read the console, take a picture."""
import base64
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import time
import urllib.request


def find_chromium():
    for name in (os.environ.get('EMBER_CHROMIUM'), 'chromium', 'chromium-browser', 'google-chrome'):
        if name and shutil.which(name):
            return shutil.which(name)
    raise SystemExit('no Chromium found (set EMBER_CHROMIUM to its path)')


class WebSocket:
    """Just enough of RFC 6455 for one local DevTools connection: text frames, no extensions."""

    def __init__(self, url):
        rest = url[len('ws://'):]
        hostport, path = rest.split('/', 1)
        host, port = hostport.split(':')
        self.sock = socket.create_connection((host, int(port)), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f'GET /{path} HTTP/1.1\r\nHost: {hostport}\r\nUpgrade: websocket\r\n'
                           f'Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n'
                           'Sec-WebSocket-Version: 13\r\n\r\n').encode())
        reply = b''
        while b'\r\n\r\n' not in reply:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ConnectionError('DevTools closed the connection')
            reply += chunk
        if b' 101 ' not in reply.split(b'\r\n', 1)[0]:
            raise ConnectionError('DevTools refused the connection')
        self.buffer = reply.split(b'\r\n\r\n', 1)[1]

    def send(self, text):
        data = text.encode()
        mask = os.urandom(4)
        head = bytearray([0x81])
        if len(data) < 126:
            head.append(0x80 | len(data))
        elif len(data) < 65536:
            head += bytes([0x80 | 126]) + struct.pack('>H', len(data))
        else:
            head += bytes([0x80 | 127]) + struct.pack('>Q', len(data))
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(data))
        self.sock.sendall(bytes(head) + mask + masked)

    def read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise ConnectionError('DevTools closed the connection')
            self.buffer += chunk
        out, self.buffer = self.buffer[:n], self.buffer[n:]
        return out

    def receive(self):
        message = b''
        while True:
            b0, b1 = self.read(2)
            size = b1 & 0x7f
            if size == 126:
                size = struct.unpack('>H', self.read(2))[0]
            elif size == 127:
                size = struct.unpack('>Q', self.read(8))[0]
            payload = self.read(size)
            opcode = b0 & 0x0f
            if opcode == 8:
                raise ConnectionError('DevTools closed the connection')
            if opcode in (0, 1, 2):
                message += payload
                if b0 & 0x80:
                    return message.decode()


class Browser:
    def __init__(self, width=540, height=960):
        self.profile = tempfile.mkdtemp(prefix='ember-chromium-')
        args = [find_chromium(), '--headless=new', '--disable-gpu', '--disable-quic',
                '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--remote-debugging-port=0', f'--user-data-dir={self.profile}',
                f'--window-size={width},{height}', '--autoplay-policy=no-user-gesture-required',
                'about:blank']
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            args.insert(1, '--no-sandbox')
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port = self.wait_for_port()
        targets = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json'))
        page = next(t for t in targets if t['type'] == 'page')
        self.ws = WebSocket(page['webSocketDebuggerUrl'])
        self.next_id = 0
        self.console = []
        self.call('Runtime.enable')
        self.call('Page.enable')

    def wait_for_port(self):
        active = os.path.join(self.profile, 'DevToolsActivePort')
        for _ in range(300):
            if os.path.exists(active):
                with open(active) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            time.sleep(0.1)
        raise SystemExit('Chromium did not start')

    def call(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.ws.send(json.dumps({'id': wanted, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.ws.receive())
            if message.get('id') == wanted:
                if 'error' in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get('result', {})
            self.note(message)

    def note(self, message):
        if message.get('method') == 'Runtime.consoleAPICalled':
            text = ' '.join(str(a.get('value', a.get('description', '')))
                            for a in message['params']['args'])
            self.console.append(text)

    def pump(self, seconds):
        """Reads events for a while, so the console is up to date."""
        end = time.time() + seconds
        self.ws.sock.settimeout(0.05)
        try:
            while time.time() < end:
                try:
                    self.note(json.loads(self.ws.receive()))
                except (socket.timeout, TimeoutError):
                    pass
        finally:
            self.ws.sock.settimeout(60)

    def evaluate(self, expression):
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True)
        return result.get('result', {}).get('value')

    def wait_for(self, expression, seconds):
        end = time.time() + seconds
        while time.time() < end:
            if self.evaluate(expression):
                return True
            self.pump(0.2)
        return False

    def navigate(self, url):
        self.call('Page.navigate', url=url)

    def reload(self):
        self.call('Page.reload', ignoreCache=False)

    def click(self, x, y):
        for kind in ('mousePressed', 'mouseReleased'):
            self.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left',
                      clickCount=1)

    def drag(self, x0, y0, x1, y1, steps=8):
        self.call('Input.dispatchMouseEvent', type='mousePressed', x=x0, y=y0, button='left',
                  clickCount=1)
        for i in range(1, steps + 1):
            self.call('Input.dispatchMouseEvent', type='mouseMoved', button='left',
                      x=x0 + (x1 - x0) * i / steps, y=y0 + (y1 - y0) * i / steps)
            self.pump(0.02)
        self.call('Input.dispatchMouseEvent', type='mouseReleased', x=x1, y=y1, button='left',
                  clickCount=1)

    def screenshot(self, path):
        data = self.call('Page.captureScreenshot', format='png')['data']
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)
