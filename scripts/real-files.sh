#!/usr/bin/env bash
# Makes a folder of zone files that real programs wrote, for the long run of
# tests/convert/test_ordinary_files.cpp (KESTROVA_CORPUS_REAL=folder). Long
# runs only: the suite and CI never run it.
#
#   scripts/real-files.sh [folder] (default /work/realfiles)
#
# Environment: BUILD (the build folder, default build), SEED (the corpus's
# seed, default 4901), FILES (documents of the corpus exported, default 200),
# DOCS (documentation pages taken from each package, default 70), MANS
# (manual pages, default 40), JOBS (converters at once, default 2).
#
# What it makes, one sub-folder a kind:
#   source/        the corpus's own documents the exports were made from
#                  (corpus-SEED-N/ each, with the pictures they name); not a kind
#   writer-html    the word processor (headless), "HTML (StarWriter)"
#   writer-xhtml   the word processor, "XHTML Writer File"
#   writer-rtf     the word processor, RTF
#   writer-txt     the word processor, text (UTF-8)
#   pandoc-html4   the converter from HTML, html4, standalone
#   pandoc-html5   the converter from HTML, html5, standalone
#   pandoc-rtf     the converter from HTML, rtf, standalone
#   pandoc-man     the converter from manual pages, html5, standalone
#   unrtf-html     the RTF converter (unrtf --html) from the word processor's
#                  RTF exports (writer-rtf), each in a folder of its own with
#                  the pictures it writes
#   docs-whole     HTML pages Debian documentation packages ship, as shipped,
#                  with their sheets and pictures beside them (the package's
#                  own folders kept)
#   docs-cut       the same pages cut to at most 64 KB, at a byte and before a tag
#   *-line         files of the kind before it shown as running lines: ".txts"
#                  for HTML, ".rtf" and ".txt" by the folder's name
# HTML is named ".txtf" (".txts" as a running line). The set is made in a
# folder beside the target and moved there when complete, so a reader never
# sees half a set.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=$(realpath -m "${1:-/work/realfiles}")
BUILD=$(realpath -m "${BUILD:-build}")
SEED=${SEED:-4901}
FILES=${FILES:-200}
DOCS=${DOCS:-70}
MANS=${MANS:-40}
JOBS=${JOBS:-2}

# What the exports need, installed when missing.
need=()
for p in libreoffice-writer-nogui pandoc unrtf python3-doc sphinx-doc python-jinja2-doc debian-reference-en \
         developers-reference git-doc apache2-doc libxml2-doc cmake-doc imagemagick-6-doc \
         cppreference-doc-en-html man-db; do
    dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    apt-get update -o DPkg::Lock::Timeout=600
    DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=600 --no-install-recommends "${need[@]}"
fi

TEST="$BUILD/tests/convert_test_ordinary_files"
[ -x "$TEST" ] || { echo "build the tests first: $TEST is missing" >&2; exit 1; }

mkdir -p "$(dirname "$OUT")"
WORK=$(mktemp -d "$OUT.new.XXXXXX")
PROFILE=$(mktemp -d /tmp/real-files-office.XXXXXX)
trap 'rm -rf "$WORK" "$PROFILE"' EXIT

# 1. The corpus's own documents. They name their pictures here until the set
# is moved, and where it is moved to after.
echo "== the corpus's documents (seed $SEED, $FILES files)"
QT_QPA_PLATFORM=offscreen KESTROVA_CORPUS_WRITE="$WORK/source" \
    KESTROVA_CORPUS_SEED="$SEED" KESTROVA_CORPUS_FILES="$FILES" KESTROVA_CORPUS_PICTURE_PIXELS=2000000 \
    "$TEST" --gtest_filter='*WhatQtDraws*' > "$WORK/source.log"

# 2. The word processor, headless: HTML and RTF documents to HTML, XHTML, RTF and text.
echo "== the word processor"
office() { # kind, input filter or "", output format, files...
    local kind=$1 filter=$2 format=$3; shift 3
    mkdir -p "$WORK/$kind"
    local args=(-env:UserInstallation="file://$PROFILE/$kind" --headless --norestore)
    [ -n "$filter" ] && args+=(--infilter="$filter")
    # In batches: a document that hangs the word processor costs its batch only.
    local batch=()
    for f in "$@"; do
        batch+=("$f")
        if [ ${#batch[@]} -ge 60 ]; then
            timeout 900 soffice "${args[@]}" --convert-to "$format" --outdir "$WORK/$kind" "${batch[@]}" \
                >> "$WORK/$kind.log" 2>&1 || echo "  $kind: a batch ended with $?" >&2
            batch=()
        fi
    done
    if [ ${#batch[@]} -gt 0 ]; then
        timeout 900 soffice "${args[@]}" --convert-to "$format" --outdir "$WORK/$kind" "${batch[@]}" \
            >> "$WORK/$kind.log" 2>&1 || echo "  $kind: a batch ended with $?" >&2
    fi
}
html_in=(); rtf_in=()
for d in "$WORK"/source/corpus-*/; do
    for f in "$d"*.txtf "$d"*.txts; do
        [ -e "$f" ] || continue
        cp "$f" "${f%.*}.html"; html_in+=("${f%.*}.html")
    done
    for f in "$d"*.rtf; do [ -e "$f" ] && rtf_in+=("$f"); done
done
run_office_kind() { # kind, format
    office "$1" "HTML (StarWriter)" "$2" "${html_in[@]}"
    office "$1" "" "$2" "${rtf_in[@]}"
}
run_office_kind writer-html "html:HTML (StarWriter)" &
run_office_kind writer-xhtml "xhtml:XHTML Writer File:UTF8" &
wait
run_office_kind writer-rtf "rtf" &
run_office_kind writer-txt "txt:Text (encoded):UTF8" &
wait
for f in "${html_in[@]}"; do rm -f "$f"; done
for f in "$WORK"/writer-html/*.html; do [ -e "$f" ] && mv "$f" "${f%.html}.txtf"; done
for f in "$WORK"/writer-xhtml/*.xhtml; do [ -e "$f" ] && mv "$f" "${f%.xhtml}.txtf"; done

# 2b. The RTF converter, from the word processor's RTF: HTML with the stray
# cells between rows it writes for a table's rows. Each file in a folder of
# its own, where the pictures it writes go.
echo "== the RTF converter"
unrtf_one() {
    local f=$1 name; name=$(basename "${f%.rtf}")
    local dir="$WORK/unrtf-html/$name"
    mkdir -p "$dir"
    if ! (cd "$dir" && timeout 120 unrtf --html "$f" > "$name.txtf" 2>> "$WORK/unrtf-html.log"); then
        echo "  unrtf-html: $name ended with an error" >&2
        rm -rf "$dir"
    fi
}
export -f unrtf_one
export WORK
if [ -d "$WORK/writer-rtf" ]; then
    find "$WORK/writer-rtf" -maxdepth 1 -name '*.rtf' -print0 | sort -z \
        | xargs -0 -r -P "$JOBS" -I{} bash -c 'unrtf_one "$1"' _ {}
fi

# 3. The converter, and the documentation pages.
echo "== the converter and the documentation pages"
python3 - "$WORK" "$OUT" "$SEED" "$DOCS" "$MANS" "$JOBS" <<'PY'
import concurrent.futures, glob, gzip, os, random, re, shutil, subprocess, sys

work, out, seed, docs_per_package, mans, jobs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6])
rnd = random.Random(seed)
LIMIT = 64 * 1024

def html_text(data):
    """The page as text, by the charset it names (the corpus writes UTF-8 or GBK)."""
    m = re.search(rb'charset=["\']?([A-Za-z0-9_-]+)', data[:2048])
    enc = m.group(1).decode('ascii').lower() if m else 'utf-8'
    try:
        return data.decode(enc)
    except (LookupError, UnicodeDecodeError):
        return data.decode('utf-8', 'replace')

def link_beside(src_dir, dst_dir):
    """The pictures a document names, beside its export (hard links)."""
    for p in os.listdir(src_dir):
        if p.lower().endswith(('.png', '.jpg', '.jpeg', '.gif', '.bmp', '.css')):
            d = os.path.join(dst_dir, p)
            if not os.path.exists(d):
                try:
                    os.link(os.path.join(src_dir, p), d)
                except OSError:
                    shutil.copy(os.path.join(src_dir, p), d)

def pandoc(job):
    src, kind, to, ext = job
    name = os.path.splitext(os.path.basename(src))[0]
    folder = os.path.join(work, kind, name)
    os.makedirs(folder, exist_ok=True)
    text = html_text(open(src, 'rb').read())
    try:
        r = subprocess.run(['pandoc', '-f', 'html', '-t', to, '-s', '--resource-path', os.path.dirname(src),
                            '-o', os.path.join(folder, name + ext)], input=text.encode('utf-8'),
                           capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return kind + ': ' + name + ' took too long'
    if r.returncode != 0:
        shutil.rmtree(folder, ignore_errors=True)
        return kind + ': ' + name + ': ' + r.stderr.decode('utf-8', 'replace')[:200]
    link_beside(os.path.dirname(src), folder)
    return None

sources = sorted(glob.glob(os.path.join(work, 'source', 'corpus-*', '*.txtf'))
                 + glob.glob(os.path.join(work, 'source', 'corpus-*', '*.txts')))
jobsList = []
for src in sources:
    jobsList += [(src, 'pandoc-html4', 'html4', '.txtf'), (src, 'pandoc-html5', 'html5', '.txtf'),
                 (src, 'pandoc-rtf', 'rtf', '.rtf')]

# Manual pages, as the converter writes them in HTML.
# Those of Debian's packages only (a cloud tool's thousands of generated pages left out).
man_pages = sorted(p for p in glob.glob('/usr/share/man/man1/*.1.gz') + glob.glob('/usr/share/man/man8/*.8.gz')
                   if not os.path.basename(p).startswith(('gcloud', 'bq', 'gsutil')))
rnd.shuffle(man_pages)
def man(page):
    name = os.path.basename(page)[:-3].replace('.', '-')
    folder = os.path.join(work, 'pandoc-man')
    os.makedirs(folder, exist_ok=True)
    try:
        src = gzip.open(page).read()
        r = subprocess.run(['pandoc', '-f', 'man', '-t', 'html5', '-s', '--metadata', 'title=' + name,
                            '-o', os.path.join(folder, name + '.txtf')], input=src, capture_output=True, timeout=120)
        return None if r.returncode == 0 else 'man ' + name + ': ' + r.stderr.decode('utf-8', 'replace')[:200]
    except Exception as e:  # a page the converter cannot read is left out
        return 'man ' + name + ': ' + str(e)

with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for problem in list(pool.map(pandoc, jobsList)) + list(pool.map(man, man_pages[:mans])):
        if problem:
            print('  ' + problem)

# Documentation pages as Debian packages ship them: each package's folder
# kept, its sheets and pictures beside the pages.
packages = {
    'python3-doc': '/usr/share/doc/python3-doc/html',
    'sphinx-doc': '/usr/share/doc/sphinx-doc/html',
    'python-jinja2-doc': '/usr/share/doc/python-jinja2-doc/html',
    'debian-reference': '/usr/share/debian-reference',
    'developers-reference': '/usr/share/developers-reference',
    'git-doc': '/usr/share/doc/git-doc',
    'apache2-doc': '/usr/share/doc/apache2-doc/manual',
    'libxml2-doc': '/usr/share/doc/libxml2/html',
    'cmake-doc': '/usr/share/doc/cmake-data/html',
    'imagemagick-6-doc': '/usr/share/doc/imagemagick-6-common/html',
    'cppreference-doc-en-html': '/usr/share/cppreference/doc/html',
}
ASSETS = ('.css', '.png', '.gif', '.jpg', '.jpeg', '.svg')

def tag_cuts(data):
    return [m.start() for m in re.finditer(rb'<[A-Za-z/!]', data)]

for pkg, base in packages.items():
    base = os.path.realpath(base)
    if not os.path.isdir(base):
        print('  no ' + base)
        continue
    pages, assets = [], []
    for d, dirs, files in os.walk(base):
        dirs[:] = sorted(x for x in dirs if x not in ('_sources', '_downloads'))
        for f in sorted(files):
            rel = os.path.relpath(os.path.join(d, f), base)
            # A link into a package not installed (a sheet or a script of a
            # web framework) leads nowhere: the page names what is missing.
            if not os.path.exists(os.path.join(d, f)):
                continue
            if f.endswith('.html'):
                pages.append(rel)
            elif f.lower().endswith(ASSETS):
                assets.append(rel)
    # Evenly over the package, always the same for a seed.
    pages.sort()
    if len(pages) > docs_per_package:
        step = len(pages) / docs_per_package
        pages = [pages[int(i * step)] for i in range(docs_per_package)]
    for kind in ('docs-whole', 'docs-cut'):
        for a in assets:
            dst = os.path.join(work, kind, pkg, a)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copy(os.path.join(base, a), dst)
    for rel in pages:
        data = open(os.path.join(base, rel), 'rb').read()
        stem = rel[:-5]
        whole = os.path.join(work, 'docs-whole', pkg, stem + '.txtf')
        os.makedirs(os.path.dirname(whole), exist_ok=True)
        open(whole, 'wb').write(data)
        cut = os.path.join(work, 'docs-cut', pkg, stem)
        os.makedirs(os.path.dirname(cut), exist_ok=True)
        # At a byte (anywhere, in a letter's bytes too) and before a tag, to at most 64 KB.
        end = min(len(data) - 1, LIMIT)
        if end > 1024:
            at = end if len(data) > LIMIT and rnd.random() < 0.5 else rnd.randint(1024, end)
            open(cut + '-byte.txtf', 'wb').write(data[:at])
            tags = [t for t in tag_cuts(data) if 1024 <= t <= LIMIT]
            if tags:
                at = tags[-1] if len(data) > LIMIT and rnd.random() < 0.5 else rnd.choice(tags)
                open(cut + '-tag.txtf', 'wb').write(data[:at])
        # Now and then a short cut as a running line.
        if rnd.random() < 0.15 and len(data) > 2048:
            tags = [t for t in tag_cuts(data) if 1024 <= t <= 12 * 1024]
            if tags:
                line = os.path.join(work, 'docs-cut-line', pkg, stem + '.txts')
                os.makedirs(os.path.dirname(line), exist_ok=True)
                open(line, 'wb').write(data[:rnd.choice(tags)])
    if os.path.isdir(os.path.join(work, 'docs-cut-line', pkg)):
        for a in assets:
            dst = os.path.join(work, 'docs-cut-line', pkg, a)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copy(os.path.join(base, a), dst)

# Running lines: some exports shown as running lines (".txts" for HTML; ".rtf"
# and ".txt" by their folder), the shorter ones more often.
def as_running_lines(kind, ext, share):
    src = os.path.join(work, kind)
    if not os.path.isdir(src):
        return
    files = sorted(f for f in glob.glob(os.path.join(src, '**', '*' + ext), recursive=True))
    for f in files:
        size = os.path.getsize(f)
        if rnd.random() >= share * (2 if size < 16 * 1024 else 0.5):
            continue
        rel = os.path.relpath(f, src)
        dst = os.path.join(work, kind + '-line', rel)
        if ext == '.txtf':
            dst = dst[:-5] + '.txts'
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copy(f, dst)
        # What it names beside it (pictures the word processor wrote, the converter's links).
        for p in os.listdir(os.path.dirname(f)):
            if p.lower().endswith(('.png', '.jpg', '.jpeg', '.gif', '.bmp')):
                q = os.path.join(os.path.dirname(dst), p)
                if not os.path.exists(q):
                    os.link(os.path.join(os.path.dirname(f), p), q)

for kind, ext in (('writer-html', '.txtf'), ('writer-xhtml', '.txtf'), ('pandoc-html5', '.txtf'),
                  ('unrtf-html', '.txtf'), ('writer-rtf', '.rtf'), ('writer-txt', '.txt'), ('pandoc-rtf', '.rtf')):
    as_running_lines(kind, ext, 0.1)

# What the set holds.
counts = {}
for d, dirs, files in os.walk(work):
    rel = os.path.relpath(d, work)
    kind = rel.split(os.sep)[0]
    if kind in ('.', 'source'):
        continue
    for f in files:
        if f.endswith(('.txtf', '.txts', '.rtf', '.txt')):
            counts[kind] = counts.get(kind, 0) + 1
with open(os.path.join(work, 'README.txt'), 'w') as f:
    f.write('Zone files that real programs wrote, made by scripts/real-files.sh (seed %d).\n' % seed)
    f.write('One sub-folder a kind; "source" holds the corpus documents the exports were made from.\n')
    f.write('A kind whose name ends in "-line" is shown as running lines.\n\n')
    for k in sorted(counts):
        f.write('%-22s %5d\n' % (k, counts[k]))
    f.write('%-22s %5d\n' % ('all', sum(counts.values())))
print(open(os.path.join(work, 'README.txt')).read())
PY

# 4. In place: the documents name their pictures where they will be.
python3 - "$WORK" "$OUT" <<'PY'
import os, sys
work, out = sys.argv[1].encode() + b'/', sys.argv[2].encode() + b'/'
for d, dirs, files in os.walk(sys.argv[1]):
    for f in files:
        if f.endswith(('.txtf', '.txts')):
            p = os.path.join(d, f)
            b = open(p, 'rb').read()
            if work in b:
                open(p, 'wb').write(b.replace(work, out))
PY
chmod -R a+rX "$WORK"
OLD=""
if [ -e "$OUT" ]; then OLD="$OUT.old.$$"; mv "$OUT" "$OLD"; fi
mv "$WORK" "$OUT"
[ -n "$OLD" ] && rm -rf "$OLD"
trap 'rm -rf "$PROFILE"' EXIT
echo "== done: $OUT"
