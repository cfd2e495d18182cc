#!/bin/bash
# What the import does with every bitmap font of Debian's font packages:
# each file through `rastrion-convert FONT -o x.sam`, counted by package as
# imported or refused by reason. Not a timing; run it before and after a
# change of the import and compare the tables.
#   bench/import_survey.sh [build/cli/rastrion-convert] [OPTIONS...]
set -euo pipefail
convert=${1:-build/cli/rastrion-convert}
shift || true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for package in xfonts-base xfonts-75dpi xfonts-100dpi console-setup-linux fonts-terminus-otb; do
  dpkg -L "$package" 2>/dev/null | grep -E '\.(pcf|bdf|otb|psfu?)(\.gz)?$' | sed "s|^|$package\t|" || true
done | while IFS=$'\t' read -r package font; do
  reason=$("$convert" "$font" -o "$work/x.sam" "$@" 2>&1 >/dev/null | head -n 1) || true
  if [ -s "$work/x.sam" ]; then status=imported; else status=refused; fi
  rm -f "$work/x.sam"
  printf '%s\t%s\t%s\t%s\n' "$package" "$font" "$status" "$reason"
done | python3 -c '
import collections, re, sys
packages = ["xfonts-base", "xfonts-75dpi", "xfonts-100dpi", "console-setup-linux", "fonts-terminus-otb"]
table = collections.defaultdict(collections.Counter)
for row in ("tried", "imported", "  of them under page none"): table[row]
for line in sys.stdin:
    package, font, status, reason = line.rstrip("\n").split("\t")
    table["tried"][package] += 1
    if status == "imported":
        table["imported"][package] += 1
        if "none" in reason: table["  of them under page none"][package] += 1
        continue
    reason = reason.split(font + ": ", 1)[-1]
    reason = re.sub(r"\d+x\d+", "NxN", reason)
    reason = re.sub(r"«.*»", "«...»", reason)
    table["refused: " + reason][package] += 1
print("| | " + " | ".join(packages) + " | all |")
print("|---" * (len(packages) + 2) + "|")
for row, counts in table.items():
    print("| " + row + " | " + " | ".join(str(counts[p]) for p in packages) + " | %d |" % sum(counts.values()))
'
