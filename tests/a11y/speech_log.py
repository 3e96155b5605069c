# SPDX-FileCopyrightText: 2026 The Zerlinth developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A speech server for the screen reader Orca that says nothing aloud and
# writes down, as it comes, every utterance Orca hands its synthesizer and
# every stop that would cut speech short: a line each, at once, in the file
# that ZERLINTH_SPEECH_LOG names. Orca loads it in place of its speech
# dispatcher when its settings name it ("speechServerFactory": "speech_log")
# and it lies on PYTHONPATH.
#
# A line is the time on the system's monotonic clock, in seconds, a word and,
# for speech, the text as JSON:
#   12.345678 speak "load 1 weight 2."
#   12.351234 key "space "
#   12.360001 stop
# Orca queues what it speaks, as its speech dispatcher client does: an
# utterance is heard after the ones before it, and a stop silences all that
# is still to be heard.
import json
import os
import time

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._server is not None:
            SpeechServer._server.shutdown()

    def __init__(self):
        super().__init__()
        # Line-buffered: each line is in the file as soon as it is written.
        self._log = open(os.environ["ZERLINTH_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")

    def _write(self, what, text=None):
        line = "%.6f %s" % (time.monotonic(), what)
        if text is not None:
            line += " " + json.dumps(text, ensure_ascii=False)
        self._log.write(line + "\n")

    def getInfo(self):
        return ["speech log", "speech-log"]

    def getVoiceFamilies(self):
        return [speechserver.VoiceFamily({speechserver.VoiceFamily.NAME: "log"})]

    def speak(self, text=None, acss=None, interrupt=True):
        # As Orca's own speech dispatcher client: only stop() interrupts.
        if text:
            self._write("speak", text)

    def speakCharacter(self, character, acss=None):
        self._write("speak", character)

    def speakKeyEvent(self, event, acss=None):
        self._write("key", "%s %s" % (event.getKeyName(), event.getLockingStateString()))

    def sayAll(self, utteranceIterator, progressCallback):
        for context, acss in utteranceIterator:
            self._write("speak", context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def stop(self):
        self._write("stop")

    def shutdown(self):
        if not self._log.closed:
            self._log.close()
        SpeechServer._server = None

    def reset(self, text=None, acss=None):
        pass
