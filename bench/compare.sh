#!/usr/bin/env bash
# Compares two builds of the benchmark program under the same conditions:
# runs them in turn, ROUNDS times each (A B A B ...), and prints for every N
# the median over the rounds of the main ratios and costs of each.
#
#   bench/compare.sh BEFORE_BINARY AFTER_BINARY ROUNDS [benchmark arguments]
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 BEFORE AFTER ROUNDS [--balls ... --seconds ...]" >&2; exit 2; }
before=$1 after=$2 rounds=$3
shift 3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for ((i = 1; i <= rounds; ++i)); do
  for side in before after; do
    mkdir -p "$out/$side/$i"
    "${!side}" --out "$out/$side/$i" "$@" > "$out/$side/$i/table.txt"
  done
done

columns=fidelity_median,fidelity_worst,field_ns_per_pair,loop_ns_per_pair,physics_ratio,frame_xor_ms,frame_copy_ms,render_ratio_xor,render_ratio_copy,floor_ratio,floor_beside_balls_ms
for side in before after; do
  cat "$out/$side"/*/caromix_bench.csv | awk -F, -v side="$side" -v columns="$columns" '
    NR == 1 { for (i = 1; i <= NF; ++i) index_of[$i] = i; n = split(columns, wanted, ","); next }
    $1 == "balls" { next }
    { balls[$1] = 1; for (k = 1; k <= n; ++k) { c = index_of[wanted[k]]; v[$1, k, ++count[$1, k]] = $c } }
    function median(b, k,   m, i, j, t, a) {
      m = count[b, k]; for (i = 1; i <= m; ++i) a[i] = v[b, k, i]
      for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
      return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
    }
    END {
      printf "%-7s %6s", side, "N"; for (k = 1; k <= n; ++k) printf " %9.9s", wanted[k]; printf "\n"
      for (b in balls) { printf "%-7s %6d", side, b; for (k = 1; k <= n; ++k) printf " %9.4g", median(b, k); printf "\n" }
    }' | sort -k2,2n
done
