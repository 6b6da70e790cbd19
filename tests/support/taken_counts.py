# The counts taken for the count items of files an earlier version wrote, worked out apart from
# the program: a text that is one number (blanks around it aside) and not whole is taken as the
# nearest whole number, a half going to the even neighbour (Python's round() rounds halves to
# even); a whole number stands as it is, and nothing is said of it.
FORMS = ["9.5", "9.50", "2.0", "1e1", " 3 ", "2.5", "3.5"]


def taken(text):
    value = float(text.strip())
    if value.is_integer():
        return None  # whole: the item keeps its text and no message names it
    return round(value)


for form in FORMS:
    count = taken(form)
    value = float(form.strip())
    print(f'{form!r:8} value {value:<5} ->', 'kept as is' if count is None else f'taken as {count}')

# The rows the tests hold, in their own order: text, the text the box or cell shows after the read,
# whether a message names it, and the count the road goes on with.
print()
for form in FORMS:
    count = taken(form)
    shown = form if count is None else str(count)
    whole = int(float(form.strip())) if count is None else count
    print(f'    {{"{form}", "{shown}", {"true" if count is not None else "false"}, {whole}}},')

# Further forms of the platform table: full-width forms read as their half-width twins (NFKC);
# what is no finite number, or blank, is left to the box's own checks (-1: nothing taken).
import math
import unicodedata

print()
for form in ["９．５", "　2.5　", "-2.5", "0.5", "1.5", "12abc", "", "　", "1e999", "7"]:
    text = unicodedata.normalize('NFKC', form).strip()
    try:
        value = float(text)
    except ValueError:
        value = None
    count = -1 if value is None or not math.isfinite(value) or value.is_integer() else round(value)
    print(f'{form!r:10} -> {count}')
