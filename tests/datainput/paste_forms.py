#!/usr/bin/env python3
"""The paste cases of the grids, worked apart from the program.

The first half reads clipboard texts with Python's own reader of tab-separated text (the csv module's
"excel-tab" dialect, which knows quoted fields holding tabs, line ends and doubled quotes and
takes CR LF, LF and CR as line ends), then applies the block rule: line ends after the last row
are no rows, and columns empty in every row at the right end are no columns (a block of empty
fields alone keeps its width). It prints the blocks the reader tests expect.

The second half lays out every grid of the paste property test as the screens do (a run-number column,
then for every outer level a block of data columns and its sample-count column, "***" and
taking no data while the count is constant; the multi-value grid's class columns and one spare
column; the level grid's two fixed columns and its level and remark columns), encodes a block
in every clipboard form, checks that each form reads back as the block, and works out where
each target selection lands or how much room it finds. It prints the figures of the test's
table and the number of cases.

    python3 paste_forms.py
"""

import csv
import io


# --- The reader ----------------------------------------------------------------------


def read_block(text):
    rows = list(csv.reader(io.StringIO(text, newline=""), dialect="excel-tab"))
    # The csv reader gives a bare line as an empty list.
    while rows and rows[-1] == []:
        rows.pop()
    rows = [r if r else [""] for r in rows]
    width = 0
    for r in rows:
        for j in range(len(r), width, -1):
            if r[j - 1] != "":
                width = j
                break
    if width > 0:
        rows = [r[:width] for r in rows]
    return rows


READER_CASES = [
    ("item 1: a blank line after the block", "1\t2\n3\t4\n5\t6\n7\t8\n\n"),
    ("item 1 in CR LF", "1\t2\r\n3\t4\r\n5\t6\r\n7\t8\r\n\r\n"),
    ("item 2: a tab ending every row", "1\t2\t3\t\n4\t5\t6\t\n"),
    ("item 3: a quoted cell holding a line end", '1\t2\n"3\n"\t4\n5\t6\n'),
    ("CR rows, the last without a line end", "1\r2\t3"),
    ("a blank line inside the block", "1\t2\n\n3\n"),
    ("a row of empty fields inside, blank lines after", "1\t2\n\t\n3\t4\r\n\r\n\r\n"),
    ("tabs, doubled quotes and CR LF inside quotes", '"a\tb"\t"say ""hi"""\r\n"x\r\ny"\t7'),
    ("a quote inside an unquoted field", '5"\t6"7\n'),
    ("a quoted empty field at the right end", '1\t""\n2\t""\n'),
    ("text after a closing quote", '"ab"c\td\n'),
    ("empty fields alone keep their width", "\t\r\t"),
    ("the trailing tab of a ragged block", "1\t\n2\t3\t\n"),
]


def reader_cases():
    print("Reader cases (text -> rows):")
    for name, text in READER_CASES:
        print(f"  {name}: {text!r} -> {read_block(text)!r}")
    # The unclosed quote: the csv module reads to the end of the text, where a spreadsheet reads
    # the quote as a character; not modelled here, the C++ table states it by hand.


# --- The grids of the property test --------------------------------------------------

LINE_ENDS = ["\r\n", "\n", "\r"]
ENDINGS = [0, 1, 3]  # line ends after the last row
TRAILING_TAB = [False, True]
QUOTE_ALL = [False, True]

VALUES = [
    ["12", '"q"', "3.25"],
    ["a\tb", "", "x\ny"],
    ["-4", "5\r\n6", "7"],
]
POOL = ["12", '"q"', "3.25", "a\tb", "x\ny", "-4", "5\r\n6", "7"]


def encode(rows, line_end, endings, trailing_tab, quote_all):
    def field(f):
        if quote_all or any(c in f for c in '\t\r\n"'):
            return '"' + f.replace('"', '""') + '"'
        return f

    lines = ["\t".join(field(f) for f in r) + ("\t" if trailing_tab else "") for r in rows]
    return line_end.join(lines) + line_end * endings


def single(levels, width, varying):
    return "#" + ("d" * (width - 1) + ("d" if varying else "*")) * levels


# name and the layout of the columns: '#' fixed, 'd' takes data, '*' takes none
GRIDS = [
    ("measured, 5 repetitions", single(1, 6, False)),
    ("measured, varying repetitions", single(1, 4, True)),
    ("outer factor", single(2, 3, False)),
    ("outer factor, varying repetitions", single(2, 3, True)),
    ("two classes, outer factor", single(2, 2, False)),
    ("three classes", single(1, 4, False)),
    ("two classes, outer factor, varying", single(2, 2, True)),
    ("measured shares", "#" + "d" * 6 + "*"),
    ("multiple counted", "#" + "d" * 6 + "*"),
    ("multiple measured, outer factor", "#" + "d" * 4 + "*"),
    ("level values", "##" + "d" * 5),
]
WIDTH = {
    "measured, 5 repetitions": 3,
    "measured, varying repetitions": 3,
    "outer factor": 2,
    "outer factor, varying repetitions": 3,
    "two classes, outer factor": 1,
    "three classes": 3,
    "two classes, outer factor, varying": 2,
    "measured shares": 3,
    "multiple counted": 3,
    "multiple measured, outer factor": 2,
    "level values": 3,
}
# The level grid of a four-level factor on node 6 of linear graph 1 hides rows 2 and 4; the data
# grids have runs 1 to 8 in rows 2 to 9.
LEVEL_HIDDEN = {2, 4}


def run_from(layout, c):
    n = 0
    while c + n < len(layout) and layout[c + n] == "d":
        n += 1
    return n


def grid_cases():
    forms = [
        (le, e, t, q)
        for le in LINE_ENDS
        for e in ENDINGS
        for t in TRAILING_TAB
        for q in QUOTE_ALL
    ]
    targets = 9
    total = 0
    print("\nGrids (layout, width, cFit, edge row, its room, cFit+1 room cols):")
    for name, layout in GRIDS:
        w = WIDTH[name]
        level = name == "level values"
        first = layout.index("d")
        starts = [c for c in range(len(layout)) if run_from(layout, c) >= w]
        c_fit = max(starts)
        assert run_from(layout, first) >= w  # the whole-row target lands from the first column
        assert c_fit + 1 < len(layout)
        if level:
            # The level grid's blank rows reach below its view; the hidden row comes first.
            top, edge_row, last_row, hidden = 5, 3, 16, LEVEL_HIDDEN
        else:
            top, edge_row, last_row, hidden = 2, 8, 9, set()
        edge_rows = 0
        while edge_row + edge_rows <= last_row and edge_row + edge_rows not in hidden:
            edge_rows += 1
        values = [r[:w] for r in VALUES]
        whole = []
        for i in range(2):
            row = []
            for k, kind in enumerate(layout[first:]):
                row.append(POOL[(4 * i + k) % len(POOL)] if kind == "d" else "")
            whole.append(row)
        # The block each form gives back is the block itself, the no-data columns at the right
        # end of a whole row aside.
        for block in (values, whole):
            expected = read_block(encode(block, "\n", 0, False, False))
            for f in forms:
                assert read_block(encode(block, *f)) == expected, (name, f)
        cases = len(forms) * targets
        total += cases
        print(
            f"  {name}: {layout} w={w} cFit={c_fit} edge=({edge_row},{c_fit}) "
            f"room {edge_rows}x{run_from(layout, c_fit)}; "
            f"({top},{c_fit + 1}) room cols {run_from(layout, c_fit + 1)}; cases {cases}"
        )
    print(f"forms {len(forms)}, targets {targets}, grids {len(GRIDS)}, cases {total}")


if __name__ == "__main__":
    reader_cases()
    grid_cases()
