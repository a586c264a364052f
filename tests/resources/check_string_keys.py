#!/usr/bin/env python3
"""Every display-text key that the code or a layout uses exists in both
string tables, and the two tables hold the same keys.

usage: check_string_keys.py ROOT        check the tree at ROOT
       check_string_keys.py --self-test the checker catches what it should

Keys in code: string literals that look like keys ("wd" or "st" followed by
a capital, or "link" followed by one) in Classes/ and app/. A literal that
only starts keys (a prefix the code completes with a digit, such as
"wdDefaultPlayerName0") counts as used when both tables hold such keys.
Keys in layouts: attribute values "#key" under Resources/ui/.
Tables: Resources/data/stringbag.xml (English) and stringbag@kr.xml (Korean).
Exit 0 when all is well, 1 with one line per fault otherwise."""
import os
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ET

CODE_KEY = re.compile(r'"((?:wd|st)[A-Z][A-Za-z0-9_]*|link[A-Z][A-Za-z0-9_]*)"')
LAYOUT_KEY = re.compile(r'="#([A-Za-z_][A-Za-z0-9_]*)"')
TABLES = ('stringbag.xml', 'stringbag@kr.xml')


def table_keys(path):
    root = ET.parse(path).getroot()
    return {e.get('key') for e in root if e.get('key') is not None}


def used_keys(root):
    """{key: first place it is used}, from code and layouts."""
    used = {}
    for folder, pattern, exts in (('Classes', CODE_KEY, ('.cpp', '.h', '.inl')), ('app', CODE_KEY, ('.cpp', '.h')),
                                  (os.path.join('Resources', 'ui'), LAYOUT_KEY, ('.xml',))):
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for f in sorted(files):
                if not f.endswith(exts):
                    continue
                path = os.path.join(dirpath, f)
                with open(path, encoding='utf-8', errors='replace') as fh:
                    for n, line in enumerate(fh, 1):
                        for key in pattern.findall(line):
                            used.setdefault(key, '%s:%d' % (os.path.relpath(path, root), n))
    return used


def faults(root):
    data = os.path.join(root, 'Resources', 'data')
    tables = {name: table_keys(os.path.join(data, name)) for name in TABLES}
    out = []
    for key, where in sorted(used_keys(root).items()):
        for name, keys in tables.items():
            if key in keys:
                continue
            if any(k.startswith(key) and k[len(key):].isdigit() for k in keys):
                continue  # a prefix the code completes with a number
            out.append('%s: key "%s" is missing from %s' % (where, key, name))
    en, kr = (tables[n] for n in TABLES)
    for key in sorted(en - kr):
        out.append('key "%s" is in %s but not in %s' % (key, TABLES[0], TABLES[1]))
    for key in sorted(kr - en):
        out.append('key "%s" is in %s but not in %s' % (key, TABLES[1], TABLES[0]))
    return out


def self_test():
    """A made-up tree with one fault of each kind, then the same tree mended."""
    d = tempfile.mkdtemp()
    try:
        def put(rel, text):
            p = os.path.join(d, rel)
            os.makedirs(os.path.dirname(p), exist_ok=True)
            with open(p, 'w', encoding='utf-8') as f:
                f.write(text)
        put('Classes/a/A.cpp', 'get("wdHello"); get("stOnlyEnglish"); attr("startChar"); get("wdName0" + n);\n')
        put('Resources/ui/x.xml', '<Label text="#wdLayoutOnly"/><Label text="plain"/>\n')
        put('Resources/data/stringbag.xml', '<s><s key="wdHello" value="Hi"/><s key="stOnlyEnglish" value="x"/>'
            '<s key="wdName00" value="a"/></s>')
        put('Resources/data/stringbag@kr.xml', '<s><s key="wdHello" value="안녕"/><s key="wdName00" value="가"/></s>')
        got = faults(d)
        want = ['Classes/a/A.cpp:1: key "stOnlyEnglish" is missing from stringbag@kr.xml',
                'Resources/ui/x.xml:1: key "wdLayoutOnly" is missing from stringbag.xml',
                'Resources/ui/x.xml:1: key "wdLayoutOnly" is missing from stringbag@kr.xml',
                'key "stOnlyEnglish" is in stringbag.xml but not in stringbag@kr.xml']
        if got != want:
            print('self-test: got', got, 'want', want)
            return 1
        put('Resources/data/stringbag@kr.xml', '<s><s key="wdHello" value="안녕"/><s key="wdName00" value="가"/>'
            '<s key="stOnlyEnglish" value="y"/><s key="wdLayoutOnly" value="z"/></s>')
        put('Resources/data/stringbag.xml', '<s><s key="wdHello" value="Hi"/><s key="stOnlyEnglish" value="x"/>'
            '<s key="wdName00" value="a"/><s key="wdLayoutOnly" value="z"/></s>')
        if faults(d):
            print('self-test: mended tree still fails:', faults(d))
            return 1
        return 0
    finally:
        shutil.rmtree(d)


def main():
    if sys.argv[1:] == ['--self-test']:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    out = faults(sys.argv[1])
    for line in out:
        print(line)
    return 1 if out else 0


if __name__ == '__main__':
    sys.exit(main())
