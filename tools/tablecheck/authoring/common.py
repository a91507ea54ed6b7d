"""Writing helpers shared by the table authoring scripts."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
TABLE_DIR = os.path.join(ROOT, "content", "bundles", "Table")

# Channel whose builds read the Chinese texts of the story tables ("Table/Dialog" + "_CHN").
CHINESE_POSTFIX = "_CHN"


def write_rows(name, rows):
    """A row table: one row object per line, in the order given."""
    ids = [r["Id"] for r in rows]
    dupes = {i for i in ids if ids.count(i) > 1}
    if dupes:
        raise SystemExit(f"{name}: duplicate ids {sorted(dupes)}")
    lines = [json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows]
    _write(name, "[\n" + ",\n".join(lines) + "\n]\n")


def write_object(name, values):
    """A single-object table: one named value per line, in the order given."""
    _write(name, json.dumps(values, ensure_ascii=False, indent=2) + "\n")


def write_bilingual(name, rows, text_columns):
    """A row table whose text columns hold (english, chinese) pairs: the plain asset gets the
    English texts, the channel variant the Chinese ones; every other column is shared."""
    def pick(index):
        out = []
        for row in rows:
            r = {}
            for key, value in row.items():
                if key in text_columns and isinstance(value, tuple):
                    r[key] = value[index]
                else:
                    r[key] = value
            out.append(r)
        return out
    write_rows(name, pick(0))
    write_rows(name + CHINESE_POSTFIX, pick(1))


def _write(name, text):
    os.makedirs(TABLE_DIR, exist_ok=True)
    with open(os.path.join(TABLE_DIR, name + ".json"), "w", encoding="utf-8") as f:
        f.write(text)
