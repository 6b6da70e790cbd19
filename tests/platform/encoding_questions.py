#!/usr/bin/env python3
"""Counts, apart from the program, what opening a screen file asks and what Enter reads.

A model of the reading rule written with Python's own codecs:
- the code page 932 reading counts whenever the bytes decode (glibc refuses the single bytes
  0x80, 0xA0 and 0xFD-0xFF, which Python's codec passes through);
- a UTF-8 or EUC-JP reading counts as another text when it differs, every character is one a
  typed text may hold and one at least tells its encoding (no combining mark, no kanji beyond
  JIS's first level);
- where more than one reading counts the user is asked, and Enter takes the likelier one: the
  highest likeliness, the earlier of a tie (code page 932, UTF-8, EUC-JP).

The likeliness of a text sums over its characters: a kana +3 (ー after one +3, else -3); a
first-level kanji +1 (the 63 that EUC-JP's half-width katakana give: 0), any other kanji -5; a
half-width mark (ﾞ ﾟ ｰ ﾝ and the small kana) after what it follows in writing +3, else -3;
half-width punctuation ｡｢｣､･ beside a kanji -2; a combining mark after no letter -3.

Prints the counts the property tests assert, for the sets they use:
- the specification screen's own files (a notes item and the name) of every character of the
  code page alone, every pair of half-width katakana beside figures in six placements, every
  kanji followed by a half-width katakana whose bytes form UTF-8, and 71 katakana words common
  in a lab written half-width in five forms, asked about on a machine that does not remember
  them;
- the same file saved again by an editor in UTF-8 and in EUC-JP with each name of the kana,
  first-level kanji, 10 000 two-character words of them and short names with figures;
- the characters of the basic plane the writer keeps, writes in another form, or refuses.
"""

import unicodedata


# --- The readings -------------------------------------------------------------------------

def cp932(body):
    try:
        text = body.decode('cp932')
    except UnicodeDecodeError:
        return None
    if any(c == '\x80' or '\uf8f0' <= c <= '\uf8f3' for c in text):
        return None  # single bytes glibc's converter does not take
    return text


def decoded(body, codec):
    try:
        return body.decode(codec)
    except UnicodeDecodeError:
        return None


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


def ideograph(c):
    o = ord(c)
    return 0x3400 <= o <= 0x9FFF or 0xF900 <= o <= 0xFAFF


def telling(c):
    o = ord(c)
    if o < 0x80 or not ordinary(c) or 0x300 <= o <= 0x36F:
        return False
    return not ideograph(c) or cp932_code(c) < 0x989F


def readings(body):
    """The readings the user chooses from, code page 932 first; None when it does not decode."""
    own = cp932(body)
    if own is None:
        return None
    found = [('S', own)]
    for tag, codec in (('U', 'utf-8'), ('E', 'euc_jp')):
        other = decoded(body, codec)
        if other is None or (codec == 'euc_jp' and 0x8F in body):
            continue  # JIS X 0212, which the program's converter reads otherwise
        if other != own and all(map(ordinary, other)) and any(map(telling, other)):
            found.append((tag, other))
    return found


# --- The likelier reading -----------------------------------------------------------------

def kana(c):
    return c != '' and ('\u3041' <= c <= '\u3096' or '\u30a1' <= c <= '\u30fa')


LETTERS = set('ｦｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝ')
SMALL = set('ｧｨｩｪｫｬｭｮｯ')
VOICED = set('ﾞﾟ')
TAKES_DAKUTEN = set('ｳｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ')
TAKES_HANDAKUTEN = set('ﾊﾋﾌﾍﾎ')


def mark_in_place(mark, before):
    if mark == 'ﾞ':
        return before in TAKES_DAKUTEN
    if mark == 'ﾟ':
        return before in TAKES_HANDAKUTEN
    if mark == 'ｰ':
        return before in LETTERS | SMALL | VOICED
    if mark == 'ﾝ':
        return before in (LETTERS - {'ﾝ'}) | SMALL | VOICED | {'ｰ'}
    return before in (LETTERS - {'ﾝ', 'ｦ'}) | VOICED  # a small kana


def likeliness(text):
    total = 0
    for i, c in enumerate(text):
        before = text[i - 1] if i > 0 else ''
        after = text[i + 1] if i + 1 < len(text) else ''
        if kana(c):
            total += 3
        elif c == 'ー':
            total += 3 if kana(before) else -3
        elif ideograph(c):
            code = cp932_code(c)
            if 0x8EA1 <= code <= 0x8EDF:
                pass
            elif 0x889F <= code <= 0x9872:
                total += 1
            else:
                total -= 5
        elif c in VOICED or c in SMALL or c in 'ｰﾝ':
            total += 3 if mark_in_place(c, before) else -3
        elif c in '｡｢｣､･':
            if (before and ideograph(before)) or (after and ideograph(after)):
                total -= 2
        elif 0x300 <= ord(c) <= 0x36F:
            if not (before and before.isalpha()):
                total -= 3
    return total


def enter_reads(found):
    best = found[0]
    for reading in found[1:]:
        if likeliness(reading[1]) > likeliness(best[1]):
            best = reading
    return best[0]


# --- The sets -----------------------------------------------------------------------------

def spec_file(name, encoding='cp932'):
    """The items of a specification file that can hold anything beyond ASCII: the empty notes
    and the name; the others are ASCII, read alike in every encoding."""
    return ('""\r\n"' + name + '"\r\n').encode(encoding)


def count(names, encoding='cp932', reads_as_written=None):
    asked = enter_right = 0
    for name in names:
        found = readings(spec_file(name, encoding))
        if found is None or len(found) == 1:
            continue
        asked += 1
        if enter_reads(found) == (reads_as_written or 'S'):
            enter_right += 1
    return asked, enter_right


def repertoire():
    """The code page's characters as the tests' repertoire lists them, in its order."""
    chars = []
    for b in range(0xA1, 0xE0):
        chars.append(bytes([b]))
    for lead in range(0x81, 0xEB):
        if 0x85 <= lead <= 0x87 or 0xA0 <= lead <= 0xDF:
            continue
        for trail in range(0x40, 0xFD):
            if trail == 0x7F or (lead == 0x88 and trail < 0x9F):
                continue
            chars.append(bytes([lead, trail]))
    return [(cp932(b), b) for b in chars if cp932(b) is not None]


class MT19937:
    """std::mt19937, and libstdc++'s uniform_int_distribution over it (Lemire's method)."""

    def __init__(self, seed):
        self.state = [seed & 0xFFFFFFFF]
        for i in range(1, 624):
            prev = self.state[-1]
            self.state.append((1812433253 * (prev ^ (prev >> 30)) + i) & 0xFFFFFFFF)
        self.index = 624

    def __call__(self):
        if self.index >= 624:
            s = self.state
            for k in range(624):
                y = (s[k] & 0x80000000) | (s[(k + 1) % 624] & 0x7FFFFFFF)
                s[k] = s[(k + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            self.index = 0
        y = self.state[self.index]
        self.index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        return y & 0xFFFFFFFF

    def below(self, n):
        product = self() * n
        if product & 0xFFFFFFFF < n:
            threshold = (1 << 32) % n
            while product & 0xFFFFFFFF < threshold:
                product = self() * n
        return product >> 32


check = MT19937(5489)
for _ in range(9999):
    check()
assert check() == 4123659995

chars = repertoire()
assert len(chars) == 6942

print('every character alone: %d asked, Enter reads %d as written' %
      count([t for t, b in chars]))

pairs = [bytes([a, f]).decode('cp932') for a in range(0xC2, 0xE0) for f in range(0xA1, 0xC0)]
placed = [n for p in pairs for n in (p + '1', '1' + p, 'A' + p, p + 'A', p + ' 2', 'No.' + p)]
assert len(placed) == 5580
print('half-width pairs: %d asked, Enter reads %d as written' % count(placed))

kanji_kana = []
for t, b in chars:
    if len(b) == 2 and b[0] >= 0xE0 and 0x80 <= b[1] <= 0xBF:
        for kana_byte in range(0xA1, 0xC0):
            if decoded(b + bytes([kana_byte]), 'utf-8') is not None:
                kanji_kana.append(t + bytes([kana_byte]).decode('cp932'))
assert len(kanji_kana) == 19995
print('kanji before half-width: %d asked, Enter reads %d as written' % count(kanji_kana))

LAB_WORDS = ('ﾃﾞｰﾀ ﾌﾟﾚｽ ｸﾘｰﾝ ｴｯﾁﾝｸﾞ ﾋｰﾀｰ ｾﾝｻｰ ﾊﾝﾀﾞ ﾉｽﾞﾙ ｻﾝﾌﾟﾙ ﾛｯﾄ ﾒｯｷ ｺｰﾃｨﾝｸﾞ ﾎﾟﾝﾌﾟ '
             'ﾊﾞﾙﾌﾞ ﾓｰﾀｰ ｷﾞｱ ﾍﾞｱﾘﾝｸﾞ ｼｰﾙ ｶﾞｽｹｯﾄ ﾌｨﾙﾀｰ ﾁｬﾝﾊﾞｰ ｳｪﾊｰ ﾚｼﾞｽﾄ ﾏｽｸ ﾍﾟｰｽﾄ ｲﾝｸ '
             'ﾌｨﾙﾑ ｼｰﾄ ﾊﾟﾈﾙ ﾎﾞﾙﾄ ﾅｯﾄ ｽﾌﾟﾘﾝｸﾞ ﾜｲﾔｰ ｹｰﾌﾞﾙ ｺﾈｸﾀ ｽｲｯﾁ ﾘﾚｰ ｺﾝﾃﾞﾝｻ ﾄﾗﾝｽ ﾚｰｻﾞｰ '
             'ﾗﾝﾌﾟ ﾚﾝｽﾞ ﾐﾗｰ ｶﾒﾗ ﾛﾎﾞｯﾄ ｱｰﾑ ﾁｬｯｸ ﾄﾞﾘﾙ ｶｯﾀｰ ﾌﾞﾚｰﾄﾞ ﾐｷｻｰ ﾀﾝｸ ﾊﾟｲﾌﾟ ﾎｰｽ '
             'ﾊﾞｰﾅｰ ｵｰﾌﾞﾝ ｽﾗﾘｰ ﾊﾟｳﾀﾞｰ ﾍﾟﾚｯﾄ ﾌﾞﾛｯｸ ﾌﾟﾚｰﾄ ﾛｰﾙ ﾍﾞﾙﾄ ﾌｧﾝ ﾀﾞｸﾄ ｸｰﾗｰ ｶﾞｽ ｺﾞﾑ '
             'ｶﾞﾗｽ ｾﾗﾐｯｸ ｱﾙﾐ').split()
assert len(LAB_WORDS) == 71
lab_forms = [f for w in LAB_WORDS for f in (w, w + '1', w + ' 2', 'No.' + w, w + 'ﾃｽﾄ')]
asked, right = count(lab_forms)
print('lab words: %d forms, %d asked, Enter reads %d as written (%.1f %%)' %
      (len(lab_forms), asked, right, 100.0 * right / asked))

kana_list = [t for t, b in chars if '\u3041' <= t <= '\u3093' or '\u30a1' <= t <= '\u30f6']
kanji_list = [t for t, b in chars if len(b) == 2 and 0x889F <= cp932_code(t) <= 0x9872]
assert len(kana_list) == 169 and len(kanji_list) == 2965
both = kana_list + kanji_list
typed = kana_list + kanji_list
draw = MT19937(20261218)
for _ in range(10000):
    second = draw.below(len(both))  # drawn last character first
    first = draw.below(len(both))
    typed.append(both[first] + both[second])
for i in range(0, len(both), 3):
    typed += [both[i] + '1', 'No.' + both[i], 'A' + both[i] + both[(i + 7) % len(both)] + ' 2']
assert len(typed) == 16269
with_kana = [n for n in typed if any(kana(c) for c in n)]
for encoding, codec, tag in (('UTF-8', 'utf-8', 'U'), ('EUC-JP', 'euc_jp', 'E')):
    print('saved in %s: %d asked, Enter reads %d as written' %
          ((encoding,) + count(typed, codec, tag)))
    print('saved in %s, holding a kana: %d of %d asked, Enter reads %d as written' %
          ((encoding, count(with_kana, codec, tag)[0], len(with_kana),
            count(with_kana, codec, tag)[1])))


# --- What the writer keeps ----------------------------------------------------------------

def held(c):
    try:
        b = c.encode('cp932')
    except UnicodeEncodeError:
        return False
    return cp932(b) == c


def same_letter_in_the_code_page(c):
    """The one character of the code page that shares c's compatibility form with nothing of
    its look changed, as the writer maps it; None for any other."""
    mapped = {'\u00b5': '\u03bc', '\u2126': '\u03a9', '\u212a': 'K', '\u00c5': '\u212b'}
    # The signs of JIS X 0208 whose Shift_JIS code the code page reads as another character:
    # sign -> (its code, the code page's reading of that code).
    jis_twins = {'\u301c': (0x8160, '\uff5e'), '\u2212': (0x817c, '\uff0d'),
                 '\u2016': (0x8161, '\u2225'), '\u2014': (0x815c, '\u2015'),
                 '\u00a2': (0x8191, '\uffe0'), '\u00a3': (0x8192, '\uffe1'),
                 '\u00ac': (0x81ca, '\uffe2')}
    if c in jis_twins:
        code, target = jis_twins[c]
        assert held(target) and not held(c)
        assert code.to_bytes(2, 'big').decode('cp932') == target, hex(ord(c))
        try:
            assert c.encode('shift_jis') == code.to_bytes(2, 'big'), hex(ord(c))
        except UnicodeEncodeError:
            pass  # Python's table gives the JIS em dash as the horizontal bar
        return target
    target = mapped.get(c)
    if target is None:
        return None
    nfkc = unicodedata.normalize('NFKC', c)
    assert nfkc == unicodedata.normalize('NFKC', target) and held(target) and not held(c)
    decomposition = unicodedata.decomposition(c) or unicodedata.decomposition(target)
    assert decomposition.startswith('<compat>') or not decomposition.startswith('<')
    return target


kept = written_otherwise = refused = 0
for o in range(0x20, 0x10000):
    if 0xD800 <= o <= 0xDFFF:
        continue
    c = chr(o)
    if held(c):
        kept += 1
    elif same_letter_in_the_code_page(c):
        written_otherwise += 1
    else:
        refused += 1
print('basic plane from U+0020: %d kept, %d written in another form, %d refused' %
      (kept, written_otherwise, refused))


# --- Replays ------------------------------------------------------------------------------

def body(name, encoding):
    return ('"' + name + '"\r\n#TRUE#\r\n').encode(encoding)


for name, encoding in (('メモ', 'utf-8'), ('温度', 'utf-8'), ('ﾃﾞｰﾀ1 ｻﾝﾌﾟﾙ1', 'euc_jp'),
                       ('温度実験A', 'euc_jp'), ('実験', 'euc_jp'), ('ﾃｽﾄ', 'euc_jp'),
                       ('ﾃﾞｰﾀ1', 'cp932'), ('ｸﾘｰﾝ', 'cp932'), ('ﾎｿ1', 'cp932')):
    found = readings(body(name, encoding))
    print('%s in %s: readings %s, Enter reads %s' %
          (name, encoding, ' '.join(t for t, _ in found), enter_reads(found)))
