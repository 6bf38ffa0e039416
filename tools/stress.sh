#!/usr/bin/env bash
# Runs each test that the filters name 300 times, twelve copies at once, each run a process of its own, and fails if
# any run fails: the outcome of a thread or life-cycle test may not depend on the machine's load. One call may name
# tests of several programs, which then share the twelve copies.
#
#     tools/stress.sh [--runs N] FILTER [PROGRAM] [FILTER PROGRAM]...
#
# --runs takes a multiple of twelve, for a long test whose 300 runs have been seen to pass.
set -euo pipefail
runs=300
if [[ ${1:-} == --runs ]]; then
    runs=${2:?"--runs needs a number"}
    shift 2
fi
[[ $runs =~ ^[1-9][0-9]*$ ]] && ((runs % 12 == 0)) || { echo "--runs needs a multiple of twelve" >&2; exit 2; }
(($#)) || { echo "a gtest filter is needed" >&2; exit 2; }
(($# > 1)) || set -- "$1" build/dev/tests/whole/whole_tests

tests=()
while (($#)); do
    filter=$1 program=${2:?"the program of $1 is needed"}
    shift 2
    mapfile -t named < <("$program" --gtest_list_tests --gtest_filter="$filter" |
        awk -v program="$program" '/^[^ ]/ {suite = $1} /^  / {print program "|" suite $1}')
    ((${#named[@]})) || { echo "No test of $program matches $filter" >&2; exit 2; }
    tests+=("${named[@]}")
done

failures=$(mktemp)
trap 'rm -f "$failures"' EXIT
for copy in $(seq 12); do
    (for run in $(seq $((runs / 12))); do
        for test in "${tests[@]}"; do
            "${test%%|*}" --gtest_filter="${test#*|}" >/dev/null 2>&1 || echo "${test#*|}" >>"$failures"
        done
    done) &
done
wait
if [[ -s $failures ]]; then
    echo "Failed runs:" >&2
    sort "$failures" | uniq -c >&2
    exit 1
fi
echo "${#tests[@]} tests passed $runs runs each"
