# Sourced by the bench scripts that time two whole processes in turns, so
# that a change of load hits both alike. Needs $runs.

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# pair LABEL-A LABEL-B LIMIT -- A... -- B...
# Runs each once (a failure stops the pair), then in turns $runs times, and
# prints both medians and the ratio A / B beside its limit.
pair() {
  local la=$1 lb=$2 limit=$3
  shift 3
  [ "$1" = -- ] && shift
  local a=() b=()
  while [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  "${a[@]}" >/dev/null 2>&1 || { echo "$la: fails" >&2; return 1; }
  "${b[@]}" >/dev/null 2>&1 || { echo "$lb: fails" >&2; return 1; }
  local ta=() tb=() t0 t1 t2
  for _ in $(seq "$runs"); do
    t0=$EPOCHREALTIME
    "${a[@]}" >/dev/null 2>&1
    t1=$EPOCHREALTIME
    "${b[@]}" >/dev/null 2>&1
    t2=$EPOCHREALTIME
    ta+=($((10#${t1/./} - 10#${t0/./})))
    tb+=($((10#${t2/./} - 10#${t1/./})))
  done
  local ma mb
  ma=$(median "${ta[@]}")
  mb=$(median "${tb[@]}")
  printf '%-44s %7d.%02d ms\n%-44s %7d.%02d ms\n  ratio %s (limit %s)\n' \
    "$la" $((ma / 1000)) $((ma % 1000 / 10)) "$lb" $((mb / 1000)) $((mb % 1000 / 10)) \
    "$(awk -v a="$ma" -v b="$mb" 'BEGIN { printf "%.2f", a / b }')" "$limit"
}
