#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zerlinth developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""An X display without the keyboard extension: passes every client of its
display on to a real X server, but asks the server for an extension of
another name whenever a client asks whether XKEYBOARD is there, so the
client hears that it is not. Xvfb itself cannot do without XKEYBOARD.

    no_xkb_proxy.py LISTEN_DISPLAY SERVER_DISPLAY    (numbers, as 5 for :5)

Prints "ready" once clients may connect; ends on SIGTERM.
"""
import os
import signal
import socket
import struct
import sys
import threading

QUERY_EXTENSION = 98


class Reader:
    """Bytes and the file descriptors that come with them (shared memory)."""

    def __init__(self, sock):
        self.sock, self.buf, self.fds = sock, b"", []

    def fill(self):
        data, fds, _, _ = socket.recv_fds(self.sock, 65536, 16)
        if not data:
            raise EOFError
        self.buf += data
        self.fds += fds

    def exact(self, n):
        while len(self.buf) < n:
            self.fill()
        data, self.buf = self.buf[:n], self.buf[n:]
        return data

    def take_fds(self):
        fds, self.fds = self.fds, []
        return fds


def send(sock, data, fds):
    if fds:
        socket.send_fds(sock, [data[:1]], fds)
        data = data[1:]
        for fd in fds:
            os.close(fd)
    sock.sendall(data)


def close(*socks):
    for sock in socks:
        try:
            sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def client_to_server(client, server):
    reader = Reader(client)
    try:
        setup = reader.exact(12)
        order = "<" if setup[0:1] == b"l" else ">"
        name_len, data_len = struct.unpack(order + "HH", setup[6:10])
        pad = lambda n: (n + 3) & ~3
        send(server, setup + reader.exact(pad(name_len) + pad(data_len)), reader.take_fds())
        while True:
            head = reader.exact(4)
            length = struct.unpack(order + "H", head[2:4])[0]
            if length == 0:  # BIG-REQUESTS: the length follows
                extra = reader.exact(4)
                length = struct.unpack(order + "I", extra)[0]
                request = head + extra + reader.exact(length * 4 - 8)
            else:
                request = head + reader.exact(length * 4 - 4)
            if request[0] == QUERY_EXTENSION:
                name_len = struct.unpack(order + "H", request[4:6])[0]
                if request[8:8 + name_len] == b"XKEYBOARD":
                    request = request[:8] + b"XKEYBOARX" + request[17:]
            send(server, request, reader.take_fds())
    except (EOFError, OSError):
        pass
    close(client, server)


def server_to_client(server, client):
    reader = Reader(server)
    try:
        while True:
            reader.fill()
            data, reader.buf = reader.buf, b""
            send(client, data, reader.take_fds())
    except (EOFError, OSError):
        pass
    close(client, server)


def main():
    listen, target = int(sys.argv[1]), int(sys.argv[2])
    path = "/tmp/.X11-unix/X%d" % listen
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(16)

    def end(*_):
        os.unlink(path)
        os._exit(0)

    signal.signal(signal.SIGTERM, end)
    print("ready", flush=True)
    while True:
        client, _ = listener.accept()
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.connect("/tmp/.X11-unix/X%d" % target)
        threading.Thread(target=client_to_server, args=(client, server), daemon=True).start()
        threading.Thread(target=server_to_client, args=(server, client), daemon=True).start()


if __name__ == "__main__":
    main()
