#!/usr/bin/env python3
"""Counts, apart from the program, how often opening a file asks which encoding it is in.

A model of the reading rule written with Python's own codecs: the code page 932 reading counts
whenever the bytes decode; a UTF-8 or EUC-JP reading counts as another text when it differs,
every character is one a typed text may hold and one at least tells its encoding (no combining
mark, no kanji beyond JIS's first level). Prints the questions for the sets the specification
screen tests save: every pair of half-width katakana beside figures in six placements, and every
kanji followed by a half-width katakana whose bytes form UTF-8.
"""


def cp932_code(ch):
    try:
        b = ch.encode('cp932')
    except UnicodeEncodeError:
        return 0
    return b[0] if len(b) == 1 else b[0] << 8 | b[1]


def ordinary(c):
    o = ord(c)
    if c in '\t\r\n':
        return True
    if o < 0x20 or 0x7F <= o < 0xA0:
        return False
    if o < 0x80 or o <= 0x17F or 0x300 <= o <= 0x4FF or 0x2000 <= o <= 0x27BF:
        return True
    if 0xE000 <= o <= 0xF8FF or o == 0xFEFF:
        return False
    return o <= 0xFFFF and cp932_code(c) != 0


def telling(c):
    o = ord(c)
    if o < 0x80 or not ordinary(c) or 0x300 <= o <= 0x36F:
        return False
    ideograph = 0x3400 <= o <= 0x9FFF or 0xF900 <= o <= 0xFAFF
    return not ideograph or cp932_code(c) < 0x989F


def asks(body):
    try:
        cp932 = body.decode('cp932')
    except UnicodeDecodeError:
        return False
    for codec in ('utf-8', 'euc_jp'):
        try:
            other = body.decode(codec)
        except UnicodeDecodeError:
            continue
        if 0x8F in body and codec == 'euc_jp':
            continue  # JIS X 0212, which the program's converter reads otherwise
        if other != cp932 and all(map(ordinary, other)) and any(map(telling, other)):
            return True
    return False


def item(name):
    return b'""\r\n"' + name.encode('cp932') + b'"\r\n'


pairs = [bytes([a, f]).decode('cp932') for a in range(0xC2, 0xE0) for f in range(0xA1, 0xC0)]
placed = [n for p in pairs for n in (p + '1', '1' + p, 'A' + p, p + 'A', p + ' 2', 'No.' + p)]
print('half-width pairs:', sum(asks(item(n)) for n in placed), 'questions in', len(placed))

kanji_kana = []
for lead in range(0xE0, 0xEB):
    for trail in range(0x80, 0xC0):
        if lead == 0xEA and trail > 0xA4:
            continue
        try:
            bytes([lead, trail]).decode('cp932')
        except UnicodeDecodeError:
            continue
        for kana in range(0xA1, 0xC0):
            b = bytes([lead, trail, kana])
            try:
                b.decode('utf-8')
            except UnicodeDecodeError:
                continue
            kanji_kana.append(b.decode('cp932'))
print('kanji before half-width:', sum(asks(item(n)) for n in kanji_kana), 'questions in',
      len(kanji_kana))
