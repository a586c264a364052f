#!/usr/bin/env python3
"""Builds every generated resource: runs each art/*/gen_*.py generator.

    python3 art/build.py                 # fill Resources/gen (cached)
    python3 art/build.py --out DIR       # write into DIR instead
    python3 art/build.py --check         # regenerate without the cache and
                                         # compare bytes with Resources/gen
    python3 art/build.py --no-cache      # ignore and do not fill the cache

A generator is a module art/<folder>/gen_<name>.py with a function
generate(out_dir) that writes its files under out_dir, using paths relative
to Resources/ ("sprites/game@2x.png"). When every generator has run, this
script writes "sprites/texlist.xml" naming every top-level atlas list found
under sprites/ (lists whose root has a texture), in name order, so a new
generator's atlases need no registration.

Cache: the key hashes every file under art/ and the versions of the tools
(rsvg-convert, Python, the Nanum fonts). Results live under
${XDG_CACHE_HOME:-~/.cache}/quorvel/art/<key>/ and are copied into
Resources/gen when present, so a fresh clone or CI run costs seconds; the
newest twelve results are kept.
Generated files are never committed.
"""
import argparse
import concurrent.futures
import filecmp
import hashlib
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile

ART = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(ART)
DEFAULT_OUT = os.path.join(ROOT, 'Resources', 'gen')
sys.path.insert(0, os.path.join(ART, 'tools'))


def generators():
    found = []
    for folder in sorted(os.listdir(ART)):
        d = os.path.join(ART, folder)
        if not os.path.isdir(d) or folder in ('tools', '__pycache__'):
            continue
        for f in sorted(os.listdir(d)):
            if f.startswith('gen_') and f.endswith('.py'):
                found.append(os.path.join(d, f))
    return found


def tool_versions():
    out = [sys.version]
    try:
        out.append(subprocess.run(['rsvg-convert', '--version'], capture_output=True, text=True).stdout)
    except OSError:
        out.append('no rsvg-convert')
    try:
        fonts = subprocess.run(['fc-list', ':family', 'file'], capture_output=True, text=True).stdout
        out.append('\n'.join(sorted(l for l in fonts.splitlines() if 'anum' in l)))
    except OSError:
        out.append('no fc-list')
    return '\n'.join(out)


# Sources the generators read from outside art/: the app icon's SVG is
# committed where the app ships it.
SOURCES_OUTSIDE_ART = [os.path.join(ROOT, 'Resources', 'icons')]


def _walk_sources():
    for top in [ART] + SOURCES_OUTSIDE_ART:
        yield from os.walk(top)


def cache_key():
    h = hashlib.sha256()
    for base, dirs, files in _walk_sources():
        dirs[:] = sorted(d for d in dirs if d != '__pycache__')
        for f in sorted(files):
            if f.endswith('.pyc'):
                continue
            p = os.path.join(base, f)
            h.update(os.path.relpath(p, ROOT).encode('utf-8') + b'\0')
            with open(p, 'rb') as fh:
                h.update(hashlib.sha256(fh.read()).digest())
    h.update(tool_versions().encode('utf-8'))
    return h.hexdigest()[:24]


def cache_root():
    base = os.environ.get('XDG_CACHE_HOME') or os.path.join(os.path.expanduser('~'), '.cache')
    return os.path.join(base, 'quorvel', 'art')


KEEP_CACHED = 12  # newest results kept; older ones are regenerated if ever needed


def prune_cache():
    root = cache_root()
    try:
        entries = [os.path.join(root, n) for n in os.listdir(root) if not n.startswith('.')]
    except OSError:
        return
    entries.sort(key=lambda p: os.path.getmtime(p), reverse=True)
    for old in entries[KEEP_CACHED:]:
        shutil.rmtree(old, ignore_errors=True)


def run_generator(path, out_dir):
    name = os.path.splitext(os.path.basename(path))[0]
    found = importlib.util.spec_from_file_location('qvart_' + os.path.basename(os.path.dirname(path)) + '_' + name,
                                                   path)
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    mod.generate(out_dir)
    return os.path.relpath(path, ROOT)


def write_texlist(out_dir):
    sprites = os.path.join(out_dir, 'sprites')
    lists = []
    if os.path.isdir(sprites):
        for f in sorted(os.listdir(sprites)):
            if not f.endswith('.xml') or f == 'texlist.xml':
                continue
            with open(os.path.join(sprites, f), encoding='utf-8') as fh:
                head = fh.read(400)
            m = re.search(r'<AtlasList\s+tex="([^"]*)"', head)
            if m and m.group(1):
                lists.append('sprites/' + f)
    body = ''.join('  <List path="%s"/>\n' % p for p in lists)
    os.makedirs(sprites, exist_ok=True)
    with open(os.path.join(sprites, 'texlist.xml'), 'w', encoding='utf-8') as fh:
        fh.write('<TexList>\n%s</TexList>\n' % body)


def generate_all(out_dir, jobs):
    os.makedirs(out_dir, exist_ok=True)
    gens = generators()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = [pool.submit(run_generator, g, out_dir) for g in gens]
        for f in futures:
            f.result()  # a generator's error fails the build loudly
    write_texlist(out_dir)


def replace_tree(src, dst):
    if os.path.isdir(dst):
        shutil.rmtree(dst)
    shutil.copytree(src, dst)
    os.chmod(dst, 0o755)  # mkdtemp made the source private


def compare_trees(a, b):
    """Names of files that differ, or exist on one side only."""
    diff = []
    names = set()
    for root_dir in (a, b):
        for base, _, files in os.walk(root_dir):
            for f in files:
                if f == '.artkey':
                    continue
                names.add(os.path.relpath(os.path.join(base, f), root_dir))
    for n in sorted(names):
        pa, pb = os.path.join(a, n), os.path.join(b, n)
        if not (os.path.isfile(pa) and os.path.isfile(pb) and filecmp.cmp(pa, pb, shallow=False)):
            diff.append(n)
    return diff


def copy_from_cache(cached, out):
    """False when the entry vanished meanwhile (another build pruned it)."""
    try:
        os.utime(cached)  # recently used: kept by the pruning
        replace_tree(cached, out)
        return True
    except OSError:
        return False


def store_in_cache(tree, cached):
    os.makedirs(cache_root(), exist_ok=True)
    staging = tempfile.mkdtemp(prefix='.in-', dir=cache_root())
    shutil.rmtree(staging)
    shutil.copytree(tree, staging)
    try:
        os.rename(staging, cached)  # atomic: parallel builds never see half a cache entry
    except OSError:
        shutil.rmtree(staging, ignore_errors=True)
    prune_cache()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=DEFAULT_OUT)
    ap.add_argument('--check', action='store_true')
    ap.add_argument('--no-cache', action='store_true')
    ap.add_argument('--jobs', type=int, default=4)
    args = ap.parse_args()
    out = os.path.abspath(args.out)

    if args.check:
        with tempfile.TemporaryDirectory(prefix='quorvel-art-') as tmp:
            generate_all(tmp, args.jobs)
            diff = compare_trees(tmp, out)
        if diff:
            print('art: %d generated file(s) differ from %s:\n  %s' % (len(diff), out, '\n  '.join(diff)))
            return 1
        print('art: reproduced every file of %s' % out)
        return 0

    key = cache_key()
    cached = os.path.join(cache_root(), key)
    stamp = os.path.join(out, '.artkey')
    if os.path.isfile(stamp):
        with open(stamp, encoding='utf-8') as fh:
            if fh.read().strip() == key:
                return 0  # already up to date
    if not args.no_cache and os.path.isdir(cached) and copy_from_cache(cached, out):
        print('art: copied from cache %s' % key)
    else:
        parent = os.path.dirname(out)
        os.makedirs(parent, exist_ok=True)
        tmp = tempfile.mkdtemp(prefix='.gen-', dir=parent)
        try:
            generate_all(tmp, args.jobs)
            if not args.no_cache:
                store_in_cache(tmp, cached)
            replace_tree(tmp, out)
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
        print('art: generated %s' % key)
    with open(stamp, 'w', encoding='utf-8') as fh:
        fh.write(key + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
