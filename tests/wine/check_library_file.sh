#!/usr/bin/env bash
# Checks the library file's export directory, import list and debug
# information with objdump.
set -u
dll=$1
dump=$(i686-w64-mingw32-objdump -p "$dll") || exit 1
passed=0 failed=0
check() {  # description, expected, actual
    if [ "$2" = "$3" ]; then passed=$((passed + 1)); else
        failed=$((failed + 1)); printf 'FAILED: %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"; fi
}
field() { printf '%s\n' "$dump" | awk -v k="$1" '$0 ~ k { print $NF; exit }'; }

check "ordinal base" 1 "$(field 'Ordinal Base')"
check "address table entries" 00000005 "$(field 'Export Address Table[ \t]+0')"
check "name pointers" 00000005 "$(field 'Name Pointer/Ordinal\] Table[ \t]+0')"
check "library name" DLLQuendralscope.dll "$(field '^Name[ \t]')"

names=$(printf '%s\n' "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed 1d | sed '/^$/d' |
        awk '{ gsub(/[][]/, " "); print $1, $2 }' | tr '\n' ';')
# Address table index and name of each name entry, in the file's order.
check "name table, sorted" "1 InitStartDll;4 InitStartDll;3 InitTitreDll;0 InitTitreDll;2 RetourDll;" "$names"

rvas=$(printf '%s\n' "$dump" | sed -n '/^Export Address Table -- Ordinal Base/,/^$/p' | awk '/Export RVA/ { print $(NF-2) }' | tr '\n' ' ')
set -- $rvas
check "ordinal 4 is ordinal 1" "$1" "${4:-}"
check "ordinal 5 is ordinal 2" "$2" "${5:-}"
check "three distinct functions" 3 "$(printf '%s\n' "$1" "$2" "$3" | sort -u | wc -l)"

# Only the system's own libraries: the run-times are linked in.
system='^(kernel32|user32|gdi32|advapi32|comctl32|comdlg32|ole32|oleaut32|shell32|shlwapi|uxtheme|version|msvcrt|ntdll)\.dll$'
others=$(printf '%s\n' "$dump" | awk '/DLL Name:/ { print tolower($3) }' | grep -Ev "$system" | tr '\n' ' ')
check "imports of system libraries only" "" "$others"

# No symbols or debug information in the library: they lie beside it, in
# the file that its .gnu_debuglink names with that file's CRC-32.
hex() { od -An -tx1 | tr -d ' \n'; }
check "no debug sections" "" "$(i686-w64-mingw32-objdump -h "$dll" | awk '$2 ~ /^\.debug/ { printf "%s ", $2 }')"
check "no symbol table" 0 "$(i686-w64-mingw32-objdump -t "$dll" | grep -c '^\[')"
link=$(i686-w64-mingw32-objdump -s -j .gnu_debuglink "$dll" 2>/dev/null |
       awk '/^ [0-9a-f]+ / { h = substr($0, length($1) + 3, 35); gsub(/ /, "", h); printf "%s", h }')
debug=$(dirname "$dll")/DLLQuendralscope.dll.debug
name=$(printf 'DLLQuendralscope.dll.debug' | hex)00
check "debug link names the debug file" "$name" "${link:0:${#name}}"
# gzip's trailer holds the CRC-32 of its input, little-endian as in the link.
check "debug link's CRC-32" "$(gzip -c "$debug" 2>/dev/null | tail -c 8 | head -c 4 | hex)" "${link: -8}"
check "debug information in the debug file" 1 "$(i686-w64-mingw32-objdump -h "$debug" | grep -c ' \.debug_info ')"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
