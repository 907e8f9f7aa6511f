"""The nine hint texts the display box must show, taken from the GBK bytes that the behaviour
tests spell out (tests/behaviour/hint_bytes.cpp), so both kinds of test expect the same."""
import codecs
import os
import re

SOURCE = os.path.join(os.path.dirname(__file__), "..", "..", "behaviour", "hint_bytes.cpp")
ENTRY = re.compile(r'\{"(Button\d+)",\s*app::kButton\d+,\s*std::string\(((?:\s*"[^"]*")+),\s*'
                   r'(\d+)\)\}')
LITERAL = re.compile(r'"([^"]*)"')


def expected_texts():
    """{unit name: text} with each text's GBK byte count checked against the file's count."""
    with open(SOURCE, encoding="utf-8") as f:
        source = f.read()
    texts = {}
    for name, literals, count in ENTRY.findall(source):
        data = b"".join(codecs.escape_decode(part)[0] for part in LITERAL.findall(literals))
        if len(data) != int(count):
            raise ValueError(f"{name}: {len(data)} bytes, the file says {count}")
        texts[name] = data.decode("gbk")
    if len(texts) != 9:
        raise ValueError(f"found {len(texts)} hint texts in {SOURCE}, not 9")
    return texts
