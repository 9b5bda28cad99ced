/* Export directory of DLLQuendralscope.dll, written by hand because the
   table lists InitTitreDll and InitStartDll twice (ordinals 4 and 5), which
   a linker-made table cannot express. The library is linked with
   --exclude-all-symbols, so this is its only export table. */

        .section .edata, "dr"
        .p2align 2
export_directory:
        .long   0                       /* characteristics */
        .long   0                       /* time stamp */
        .short  0, 0                    /* version */
        .rva    library_name
        .long   1                       /* ordinal base */
        .long   5                       /* address table entries */
        .long   5                       /* name pointers */
        .rva    address_table
        .rva    name_table
        .rva    ordinal_table

address_table:                          /* ordinals 1 to 5 */
        .rva    _InitTitreDll
        .rva    _InitStartDll
        .rva    _RetourDll
        .rva    _InitTitreDll
        .rva    _InitStartDll

name_table:                             /* sorted, as lookups by name require */
        .rva    name_InitStartDll
        .rva    name_InitStartDll
        .rva    name_InitTitreDll
        .rva    name_InitTitreDll
        .rva    name_RetourDll

ordinal_table:                          /* address table index of each name */
        .short  1                       /* InitStartDll, ordinal 2 */
        .short  4                       /* InitStartDll, ordinal 5 */
        .short  3                       /* InitTitreDll, ordinal 4 */
        .short  0                       /* InitTitreDll, ordinal 1 */
        .short  2                       /* RetourDll, ordinal 3 */

library_name:       .asciz "DLLQuendralscope.dll"
name_InitStartDll:  .asciz "InitStartDll"
name_InitTitreDll:  .asciz "InitTitreDll"
name_RetourDll:     .asciz "RetourDll"
