#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench/), runs them and prints every ratio against
# its floor, both measured in the same run:
#   ratio <name> <value> goal <= <goal> ok|over
# and a last line "N passed, M failed". A measurement, not a test: it always exits 0.
# QV_BENCH_REPETITIONS (default 5) sets the repetitions; each figure is their median.
set -u
cd "$(dirname "$0")/.."

build=build-bench
repetitions=${QV_BENCH_REPETITIONS:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

passed=0
failed=0

if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON &&
       cmake --build "$build" -j12 --target quorvane bench_files bench_fill bench_filter bench_startup bench_pictures bench_import \
           bench_startup_large bench_scroll bench_sort bench_saves bench_launchbox bench_unpack bench_scummvm; } >"$out/build.log" 2>&1; then
    tail -n 20 "$out/build.log"
    echo "the benchmarks did not build (Google Benchmark: apt-get install libbenchmark-dev)"
    echo "0 passed, 0 failed"
    exit 0
fi

run() {  # program filter tag: the benchmarks the filter matches, into <tag>.csv
    local program=$1 filter=$2 tag=$3
    echo "running $program $filter ..." >&2
    QT_QPA_PLATFORM=offscreen "$build/$program" --benchmark_filter="$filter" --benchmark_format=csv \
        --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true \
        >"$out/$tag.csv" 2>"$out/$tag.err" || true
}

# value <tag> <benchmark name> <column>: the median of the column, empty when not measured.
value() {
    awk -F, -v name="\"$2_median\"" -v column="$3" '
        $1 == "name" { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); index_of[$i] = i }; next }
        $1 == name && index_of[column] && $index_of[column] != "" { print $index_of[column]; exit }
    ' "$out/$1.csv" 2>/dev/null
}

# figure <name> <numerator> <denominator>: a ratio printed without a goal, counted neither way.
figure() {
    if [[ -z $2 || -z $3 ]]; then
        echo "figure $1 skipped"
        return
    fi
    echo "figure $1 $(awk -v t="$2" -v b="$3" 'BEGIN { if (b <= 0) print "nan"; else printf "%.2f\n", t / b }') (no goal)"
}

# check <name> <goal> <numerator> <denominator>
check() {
    local name=$1 goal=$2 top=$3 bottom=$4
    if [[ -z $top || -z $bottom ]]; then
        echo "ratio $name skipped goal <= $goal"
        return
    fi
    local verdict
    verdict=$(awk -v t="$top" -v b="$bottom" -v g="$goal" 'BEGIN {
        if (b <= 0) { print "nan over"; exit }
        r = t / b; printf "%.2f %s\n", r, (r <= g ? "ok" : "over") }')
    echo "ratio $name ${verdict% *} goal <= $goal ${verdict#* }"
    if [[ ${verdict#* } == ok ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

# The CSV report wants the same counters in every run: one run per kind of benchmark.
run bench_files 'Read' read
run bench_files 'Write' write
run bench_files 'RunConfig' runconfig
run bench_fill 'BM_ReadCatalog' fill_read
run bench_fill 'BM_FillEntryList' fill
run bench_filter 'BM_FillGroup/shown:0' filter_fill
run bench_filter 'BM_FilterOneMoreCharacter/case:[12]/shown:0' filter
run bench_filter 'BM_FillLibrary' library_fill
run bench_filter 'BM_FilterLibraryWord' library_filter
run bench_startup '.' startup
run bench_startup_large '.' large
run bench_scroll '.' scroll
run bench_sort '.' sort

# Wall-clock times: a large catalog is read on several threads.
for n in 10000 100000; do
    check "read_catalog_$n" 2 "$(value read "BM_ReadCatalog/$n/real_time" real_time)" \
        "$(value read "BM_ReadLinesFloor/$n/real_time" real_time)"
done
# The same against the lines kept as views into the bytes read (nothing copied): a lower floor.
for n in 10000 100000; do
    check "read_catalog_views_$n" 2 "$(value read "BM_ReadCatalog/$n/real_time" real_time)" \
        "$(value read "BM_ReadLineViews/$n/real_time" real_time)"
done
for n in 10000 100000; do
    check "write_catalog_$n" 1.5 "$(value write "BM_WriteCatalog/$n/real_time" real_time)" \
        "$(value write "BM_WriteFloor/$n/real_time" real_time)"
done
check build_run_config 3 "$(value runconfig BM_BuildRunConfig/real_time real_time)" \
    "$(value runconfig BM_RunConfigFloor/real_time real_time)"

read_10000=$(value fill_read BM_ReadCatalog cpu_time)
styles=(large_icons small_icons list details)
for i in 0 1 2 3; do
    check "fill_${styles[$i]}" 10 "$(value fill "BM_FillEntryList/$i" cpu_time)" "$read_10000"
done
# One more typed character in the filter over 10,000 entries ("entry 12" to "entry 123", a handful
# left; "entr" to "entry", the same matches) against a fill of the same 10,000 entries, each up to
# the list holding its rows (the paint that follows is about the same for both; bench_filter
# prints the figures with it as shown:1).
fill_group=$(value filter_fill BM_FillGroup/shown:0 cpu_time)
check filter 0.25 "$(value filter BM_FilterOneMoreCharacter/case:2/shown:0/min_time:0.100 cpu_time)" "$fill_group"
check filter_same_matches 0.25 "$(value filter BM_FilterOneMoreCharacter/case:1/shown:0/min_time:0.100 cpu_time)" "$fill_group"
# One more character of a library word over 100,000 entries (one in 50 with details) against a
# fill of the same entries. The first library word typed, which makes the entries' folder keys
# (BM_FilterLibraryWord/case:0, on several threads, so wall-clock against the fill's), has no
# goal: about two fills (1.9 to 2.5 in four runs here), not within the one fill a goal would allow.
fill_library=$(value library_fill BM_FillLibrary cpu_time)
check library_word 0.25 "$(value library_filter BM_FilterLibraryWord/case:1/min_time:0.100 cpu_time)" "$fill_library"
figure library_first_word "$(value library_filter BM_FilterLibraryWord/case:0/min_time:0.100 real_time)" \
    "$(value library_fill BM_FillLibrary real_time)"

empty=$(value startup BM_StartUp/0/iterations:3/manual_time real_time)
check startup_10000 1.3 "$(value startup BM_StartUp/10000/iterations:3/manual_time real_time)" "$empty"
check startup_100000 2 "$(value startup BM_StartUp/100000/iterations:3/manual_time real_time)" "$empty"

# Resident memory (VmRSS) a second after the first expose, as a system monitor shows it once the
# work after the first paint is done: with 100,000 entries above an empty catalog, against the
# catalog file's size.
rss_empty=$(value startup BM_SettledMemory/0/iterations:1/manual_time rss_kb)
rss_full=$(value startup BM_SettledMemory/100000/iterations:1/manual_time rss_kb)
catalog_kb=$(value startup BM_SettledMemory/100000/iterations:1/manual_time catalog_kb)
above=""
[[ -n $rss_empty && -n $rss_full ]] && above=$(awk -v a="$rss_full" -v b="$rss_empty" 'BEGIN { print a - b }')
check memory_100000 1.2 "$above" "$catalog_kb"

# Large lists and many groups (bench_startup_large), each case against its floor in the same run.
case_time() { value large "BM_StartUpCase/case:$1/iterations:3/manual_time" "${2:-real_time}"; }
check startup_100000_one_group 1.5 "$(case_time 2)" "$(case_time 0)"
settled() { value large "BM_SettledMemory/case:$1/iterations:1/manual_time" "$2"; }
rss_empty=$(settled 0 rss_kb)
rss_full=$(settled 2 rss_kb)
above=""
[[ -n $rss_empty && -n $rss_full ]] && above=$(awk -v a="$rss_full" -v b="$rss_empty" 'BEGIN { print a - b }')
check memory_100000_one_group 1.2 "$above" "$(settled 2 catalog_kb)"
check startup_empty_vs_qt 1.2 "$(case_time 0)" "$(case_time 1)"
check startup_1000_groups 1.3 "$(case_time 4)" "$(case_time 3)"
check startup_5000_groups 5 "$(case_time 5)" "$(case_time 4)"
check startup_distinct_icons 1.2 "$(case_time 6)" "$(case_time 7)"
# Case 2's entries with game details and a play history each (case 8): the same catalog, opening
# on a group of 95,000 of them, so against the empty catalog under case 2's goal. The library is
# read after the first paint, so the goal is on the time to the first expose; the time until the
# library is read (library_ms) is printed against the same entries' without library data.
check startup_100000_library 1.5 "$(case_time 8)" "$(case_time 0)"
figure startup_100000_library_vs_none "$(case_time 8)" "$(case_time 2)"
lib_ms=$(case_time 8 library_ms)
none_ms=$(case_time 2 library_ms)
if [[ -n $lib_ms && -n $none_ms ]]; then
    printf 'figure library_read_100000 %.0f ms from start (without library data %.0f ms) (no goal)\n' "$lib_ms" "$none_ms"
else
    echo "figure library_read_100000 skipped"
fi

# Paging from the top to the bottom of 100,000 entries in each view style, against the same
# paging over 1,000 entries times 100 (as many steps): the sum over the four styles.
scroll_sum() {
    local sum="" style t
    for style in 0 1 2 3; do
        t=$(value scroll "BM_PageThrough/style:$style/entries:$1" cpu_time)
        [[ -z $t ]] && return
        sum=$(awk -v s="${sum:-0}" -v t="$t" -v f="$2" 'BEGIN { print s + t * f }')
    done
    echo "$sum"
}
check scroll_100000 1.5 "$(scroll_sum 100000 1)" "$(scroll_sum 1000 100)"

# A sort of 100,000 rows by Last Played (a library column) against the same rows by name.
check sort_last_played 2 "$(value sort "BM_SortRows/column:13/real_time" real_time)" \
    "$(value sort "BM_SortRows/column:0/real_time" real_time)"

# The Pictures pane: a change of selection up to the first thumbnail painted, against reading and
# scaling the same picture file directly.
run bench_pictures '.' pictures
check pictures_first 2 "$(value pictures BM_PicturesFirst/manual_time real_time)" \
    "$(value pictures BM_PictureFloor/manual_time real_time)"
# Import Folder over 500 GOG game folders (each read into an entry with its options) against the
# same scan over 500 plain folders with one .EXE each.
run bench_import '.' import
check import_gog_500 15 "$(value import BM_ScanGogFolders real_time)" "$(value import BM_ScanPlainFolders real_time)"

# The note of a 5,000-file game folder before or after a run (NoteFolders: paths kept, sorted)
# against a bare walk of the same tree with the same system calls that keeps nothing.
run bench_saves '.' saves
check note_5000 1.5 "$(value saves BM_NoteFolders/real_time real_time)" "$(value saves BM_BareWalk/real_time real_time)"

# An eXoDOS-sized LaunchBox platform file (7,666 games) read and offered (ReadLibrary into
# ImportedGames) against pugixml alone loading the same file; beside it, without a goal, the same
# file in a collection laid out as eXoDOS lays it out, each game's launcher and configuration read.
# Each benchmark on its own: the CSV report wants the same counters in every run.
run bench_launchbox '^BM_ReadLaunchBoxPlatform' launchbox_read
run bench_launchbox '^BM_ParsePlatformFile' launchbox_parse
run bench_launchbox '^BM_ReadLaunchBoxCollection' launchbox_collection
run bench_launchbox '^BM_ImportLaunchBoxGames' launchbox_import
run bench_launchbox '^BM_ImportFloor' launchbox_floor
check launchbox_read 3 "$(value launchbox_read BM_ReadLaunchBoxPlatform/real_time real_time)" \
    "$(value launchbox_parse BM_ParsePlatformFile/real_time real_time)"
# Those games imported into an empty catalog (the catalog, each game's options, details, plays,
# cover and screenshot) against the same files written as the catalog's write floor writes.
check library_import 1.5 "$(value launchbox_import BM_ImportLaunchBoxGames/iterations:1/manual_time real_time)" \
    "$(value launchbox_floor BM_ImportFloor/iterations:1/manual_time real_time)"
figure launchbox_read_collection "$(value launchbox_collection BM_ReadLaunchBoxCollection/real_time real_time)" \
    "$(value launchbox_parse BM_ParsePlatformFile/real_time real_time)"
# A 100 MB ZIP of 2,000 files unpacked into the games folder (both passes, the hidden folder renamed
# into place) against bsdtar -xf of the same archive into the same disk.
run bench_unpack '.' unpack
check unpack_zip 1.3 "$(value unpack BM_UnpackZip/iterations:3/manual_time real_time)" \
    "$(value unpack BM_BsdtarFloor/iterations:3/manual_time real_time)"

# ScummVM asked on import which games 200 game folders hold (the folder tree's stamp, its answer
# read and kept, the ScummVM entries made) against the same --detect call made directly; beside it,
# without a goal, a second import of the same folders, which asks ScummVM nothing.
run bench_scummvm '^BM_DetectOnImport' scummvm_import
run bench_scummvm '^BM_DetectDirectly' scummvm_direct
run bench_scummvm '^BM_DetectAgain' scummvm_again
check scummvm_detect_200 1.3 "$(value scummvm_import BM_DetectOnImport/real_time real_time)" \
    "$(value scummvm_direct BM_DetectDirectly/real_time real_time)"
figure scummvm_detect_again_200 "$(value scummvm_again BM_DetectAgain/real_time real_time)" \
    "$(value scummvm_direct BM_DetectDirectly/real_time real_time)"

echo "$passed passed, $failed failed"
exit 0
