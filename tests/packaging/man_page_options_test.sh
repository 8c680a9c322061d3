#!/usr/bin/env bash
# Every option that tavrilo-search --help lists has its entry in the man page.
# Usage: man_page_options_test.sh PROGRAM MAN_PAGE
set -u
program=$1
page=$2
options=$("$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || { echo "--help lists no option"; exit 1; }
missing=0
for option in $options; do
    # An entry of the page: ".B \-\-json" or ".BI \-\-data " BERKAS"".
    # An inner hyphen may be written plain or escaped.
    name=${option#--}
    escaped="\\\\-\\\\-${name//-/\\\\?-}"
    if ! grep -qE "^\.BI? ${escaped}( |\$)" "$page"; then
        echo "not in the man page: $option"
        missing=1
    fi
done
exit $missing
