#!/usr/bin/env bash
# Runs two builds of tavrilo-search over the same fixed queries and compares
# the bytes of --csv, --json and --suggest (and the exit status) of each run.
#   tools/compare-cli-output.sh OLD_BINARY NEW_BINARY [DATA_FILE]
# Exit status 0 when every output is identical.
set -u
old=$1
new=$2
data=${3:-$(dirname "$0")/../data/quran-uthmani-id.xml}

# One query a line: the options, a tab, the query words.
queries=$(cat <<'LIST'
	ٱلرَّحۡمَٰنِ
	الرحمن
--field arab	الله
--field arab --keep-marks	ٱللَّهِ
--field arab --contains	لل
--field arab --contains --keep-marks	ٱلصَّلَوٰةَ
--field arab --sura 2	الصلاة
	الصلوة
	صلاة
--field arab	شيئا
--field indonesia	rahmat
--field indonesia --contains	rahma
	Allah
	Maha Pengasih
--field indonesia --sura 112	Allah
--contains --sura 1	segala puji
	sholat
	Firaun
	Fir'aun
--field indonesia	rezki
	2:255
	al baqarah 255
	Al-Fatihah
	yasin 1
	114:6
	zzzqqq
--field arab	ههههه
--contains	xyzzy
--keep-marks	بِسۡمِ ٱللَّهِ
--sura 200	Allah
LIST
)

differences=0
count=0
while IFS=$'\t' read -r options query; do
    count=$((count + 1))
    # shellcheck disable=SC2086
    for mode in --csv --json --suggest; do
        extra=$options
        if [ "$mode" = --suggest ]; then
            # --suggest takes only --field and --sura.
            extra=$(printf '%s\n' $options | awk '
                $0 == "--field" || $0 == "--sura" { keep = 1; printf "%s ", $0; next }
                keep { printf "%s ", $0; keep = 0 }')
        fi
        old_out=$("$old" --data "$data" $mode $extra -- "$query" 2>&1; echo "exit $?")
        new_out=$("$new" --data "$data" $mode $extra -- "$query" 2>&1; echo "exit $?")
        if [ "$old_out" != "$new_out" ]; then
            differences=$((differences + 1))
            echo "DIFFERENT: $mode $extra -- $query"
        fi
    done
done <<< "$queries"
echo "$count queries, $((count * 3)) runs, $differences different"
[ "$differences" -eq 0 ]
