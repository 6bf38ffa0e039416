#!/usr/bin/env bash
# Runs each test that the filter names 300 times, twelve copies at once, each run a process of its own, and fails if
# any run fails: the outcome of a thread or life-cycle test may not depend on the machine's load.
#
#     tools/stress.sh FILTER [TEST PROGRAM]
set -euo pipefail
filter=${1:?"a gtest filter is needed"}
program=${2:-build/dev/tests/whole/whole_tests}

mapfile -t tests < <("$program" --gtest_list_tests --gtest_filter="$filter" | awk '/^[^ ]/ {suite = $1} /^  / {print suite $1}')
((${#tests[@]})) || { echo "No test matches $filter" >&2; exit 2; }

failures=$(mktemp)
trap 'rm -f "$failures"' EXIT
for copy in $(seq 12); do
    (for run in $(seq 25); do
        for test in "${tests[@]}"; do
            "$program" --gtest_filter="$test" >/dev/null 2>&1 || echo "$test" >>"$failures"
        done
    done) &
done
wait
if [[ -s $failures ]]; then
    echo "Failed runs:" >&2
    sort "$failures" | uniq -c >&2
    exit 1
fi
echo "${#tests[@]} tests passed 300 runs each"
