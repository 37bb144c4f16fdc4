# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# wa_generate_export_header(TARGET BASE_NAME FILE): the export header of one library, with
# BASE_NAME_EXPORT for its public classes and BASE_NAME_AUTOTEST_EXPORT for the internal ones
# the tests reach: the export attribute where WA_INTERNAL_EXPORTS is defined (the library's own
# build tree when the option of that name is on), nothing elsewhere.
include(GenerateExportHeader)
function(wa_generate_export_header target base_name file)
    set(autotest "
/* Internal classes the tests reach: exported by a build with WA_INTERNAL_EXPORTS only. */
#ifdef WA_INTERNAL_EXPORTS
#  define ${base_name}_AUTOTEST_EXPORT ${base_name}_EXPORT
#else
#  define ${base_name}_AUTOTEST_EXPORT
#endif")
    generate_export_header(${target} BASE_NAME ${base_name} EXPORT_FILE_NAME ${file}
        CUSTOM_CONTENT_FROM_VARIABLE autotest)
endfunction()
