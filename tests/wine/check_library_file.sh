#!/usr/bin/env bash
# Checks the library file's export directory and import list with objdump.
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

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
