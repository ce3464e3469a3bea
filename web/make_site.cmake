# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the web page of a program built for WebAssembly as a static site, and the site as one
# zip file. Run by the build (web/CMakeLists.txt) as
#   cmake -D NAME=VALUE ... -P make_site.cmake
# with PROGRAM (the program's name), PROGRAM_DIR (its NAME.js and NAME.wasm, and the language
# packs lang/CODE.rcc where it has any), SITE_DIR, ZIP,
# SOURCE_DIR (web/), ICONS (the icons, separated by "|"), WINDOW_WIDTH, WINDOW_HEIGHT,
# SHARED_VALUES (shared_values.json, with the table of languages), PAGE_TEXTS (the page's texts in
# every language, from page_texts.py), GZIP and BROTLI (the compressors); and, for the site as a
# SCORM 1.2 package too, SCORM_ZIP, with the manifest's APP_ID and VERSION.
#
# Every file the page loads is named after a digest of its contents (NAME-DIGEST.EXT): the
# program, its language packs, the page's scripts, style and icons, so that a server and a
# browser may keep them as long as they like and no page can get another version's file. Only the
# page itself, its manifests, its service worker and IIS's web.config keep their names. The
# service worker's version is a digest of every file of the site. Beside the program's files and
# the packs lie copies compressed with gzip and brotli, for servers that send them to browsers
# accepting them.
#
# The SCORM package holds the same files as they are, without the service worker (a platform's
# page needs the network), the manifests and the compressed copies, but for the program's
# compressed with gzip, which its page decompresses: a platform sends every file as stored.
cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM PROGRAM_DIR SITE_DIR ZIP SOURCE_DIR ICONS WINDOW_WIDTH WINDOW_HEIGHT
                 SHARED_VALUES PAGE_TEXTS GZIP BROTLI)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "make_site.cmake: ${variable} is not given")
    endif()
endforeach()

set(staging ${SITE_DIR}.new)
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})

file(SHA256 ${PROGRAM_DIR}/${PROGRAM}.js js_digest)
file(SHA256 ${PROGRAM_DIR}/${PROGRAM}.wasm wasm_digest)
string(SHA256 program_digest "${js_digest} ${wasm_digest}")
string(SUBSTRING ${program_digest} 0 16 program_digest)
set(LAB_WEB_PROGRAM_JS ${PROGRAM}-${program_digest}.js)
set(LAB_WEB_PROGRAM_WASM ${PROGRAM}-${program_digest}.wasm)
file(COPY_FILE ${PROGRAM_DIR}/${PROGRAM}.js ${staging}/${LAB_WEB_PROGRAM_JS})
file(COPY_FILE ${PROGRAM_DIR}/${PROGRAM}.wasm ${staging}/${LAB_WEB_PROGRAM_WASM})
file(SIZE ${PROGRAM_DIR}/${PROGRAM}.wasm wasm_bytes)

set(LAB_WINDOW_WIDTH ${WINDOW_WIDTH})
set(LAB_WINDOW_HEIGHT ${WINDOW_HEIGHT})
# The table of languages, as much of it as the page chooses by, and the page's texts in every
# language go into its script, the texts as JSON in which no "<" can end the script element; the
# texts of the source language also into the page's first lines, as HTML.
file(READ ${SHARED_VALUES} shared_values)
string(JSON language_count LENGTH "${shared_values}" languages)
math(EXPR last_language "${language_count} - 1")
set(rows)
foreach(index RANGE ${last_language})
    string(JSON code GET "${shared_values}" languages ${index} code)
    string(JSON script GET "${shared_values}" languages ${index} script)
    string(JSON regions GET "${shared_values}" languages ${index} otherScriptRegions)
    string(REGEX REPLACE "[ \n]" "" regions "${regions}")
    list(APPEND rows
        "{ \"code\": \"${code}\", \"script\": \"${script}\", \"otherScriptRegions\": ${regions} }")
endforeach()
list(JOIN rows ",\n      " rows)
set(LAB_WEB_LANGUAGES "[\n      ${rows}\n    ]")
string(JSON source_language GET "${shared_values}" sourceLanguage)
string(REPLACE "_" "-" LAB_WEB_SOURCE_LANGUAGE_TAG "${source_language}")

file(READ ${PAGE_TEXTS} page_texts)
string(STRIP "${page_texts}" page_texts)
string(REPLACE "<" "\\u003c" LAB_WEB_PAGE_TEXTS "${page_texts}")
foreach(key IN ITEMS title loading)
    string(JSON text GET "${page_texts}" ${source_language} ${key})
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(TOUPPER ${key} name)
    set(LAB_WEB_SOURCE_${name} "${text}")
endforeach()
# The page's scripts, style and icons beside it, named after their contents: its report to a
# learning platform, its record and its icons, each known to the page as LAB_WEB_FILE_<name>
# (icon@2x.png as LAB_WEB_FILE_icon_2x_png).
function(copy_named_after_digest source)
    get_filename_component(name ${source} NAME)
    string(REGEX MATCH "^(.+)(\\.[a-z]+)$" ignored ${name})
    file(SHA256 ${source} digest)
    string(SUBSTRING ${digest} 0 16 digest)
    set(named ${CMAKE_MATCH_1}-${digest}${CMAKE_MATCH_2})
    file(COPY_FILE ${source} ${staging}/${named})
    string(MAKE_C_IDENTIFIER ${name} identifier)
    set(LAB_WEB_FILE_${identifier} ${named} PARENT_SCOPE)
endfunction()
foreach(file scorm.js record.js record.css)
    copy_named_after_digest(${SOURCE_DIR}/${file})
endforeach()
string(REPLACE "|" ";" icons "${ICONS}")
foreach(icon IN LISTS icons)
    copy_named_after_digest(${icon})
endforeach()
# Without JavaScript the page cannot choose a language: it says so in each one that has its own
# words for it, the source language first.
set(LAB_WEB_NOSCRIPT "")
string(JSON source_noscript GET "${page_texts}" ${source_language} noscript)
foreach(index RANGE ${last_language})
    string(JSON code GET "${shared_values}" languages ${index} code)
    string(JSON text GET "${page_texts}" ${code} noscript)
    if(NOT code STREQUAL source_language AND text STREQUAL source_noscript)
        continue()
    endif()
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE "_" "-" tag "${code}")
    string(APPEND LAB_WEB_NOSCRIPT "  <p lang=\"${tag}\">${text}</p>\n")
endforeach()
# A manifest for each language, manifest-CODE.webmanifest, naming the page installed as an app in
# that language; the page links to its language's. They differ in their names and language
# alone, so that whichever the page was installed from, it is the one app. They list the icons
# by the icons' names.
foreach(index RANGE ${last_language})
    string(JSON code GET "${shared_values}" languages ${index} code)
    string(JSON LAB_WEB_APP_NAME GET "${page_texts}" ${code} title)
    string(JSON LAB_WEB_APP_SHORT_NAME GET "${page_texts}" ${code} shortName)
    foreach(name LAB_WEB_APP_NAME LAB_WEB_APP_SHORT_NAME)
        string(REPLACE "\\" "\\\\" ${name} "${${name}}")
        string(REPLACE "\"" "\\\"" ${name} "${${name}}")
    endforeach()
    string(REPLACE "_" "-" LAB_WEB_APP_LANGUAGE_TAG "${code}")
    configure_file(${SOURCE_DIR}/manifest.webmanifest.in ${staging}/manifest-${code}.webmanifest
        @ONLY)
    file(READ ${staging}/manifest-${code}.webmanifest manifest)
    foreach(icon IN LISTS icons)
        get_filename_component(name ${icon} NAME)
        string(MAKE_C_IDENTIFIER ${name} identifier)
        string(REPLACE "\"${name}\"" "\"${LAB_WEB_FILE_${identifier}}\"" manifest "${manifest}")
    endforeach()
    file(WRITE ${staging}/manifest-${code}.webmanifest "${manifest}")
endforeach()
set(LAB_WEB_SOURCE_MANIFEST manifest-${source_language}.webmanifest)
file(COPY_FILE ${SOURCE_DIR}/web.config ${staging}/web.config)
# The page's start-up script goes into the page.
file(READ ${SOURCE_DIR}/start.js LAB_WEB_START_SCRIPT)

# The language packs, fetched by the page for its language only, as lang/CODE-DIGEST.rcc: like
# the program's, their names change with their contents. The page and its service worker find
# them by language in LAB_WEB_LANGUAGE_PACKS.
file(GLOB packs ${PROGRAM_DIR}/lang/*.rcc)
set(pack_names "")
file(MAKE_DIRECTORY ${staging}/lang)
foreach(pack IN LISTS packs)
    get_filename_component(language ${pack} NAME_WE)
    file(SHA256 ${pack} pack_digest)
    string(SUBSTRING ${pack_digest} 0 16 pack_digest)
    set(pack_name lang/${language}-${pack_digest}.rcc)
    file(COPY_FILE ${pack} ${staging}/${pack_name})
    list(APPEND pack_names "\"${language}\": \"${pack_name}\"")
endforeach()
list(JOIN pack_names ", " LAB_WEB_LANGUAGE_PACKS)
set(LAB_WEB_LANGUAGE_PACKS "{ ${LAB_WEB_LANGUAGE_PACKS} }")

# The page of the site, which keeps itself for visits without the network and takes the
# program's code as the server sends it, compressed or not. Its version is written into it last,
# being a digest of the page too.
set(program_files "js: \"${LAB_WEB_PROGRAM_JS}\", wasm: \"${LAB_WEB_PROGRAM_WASM}\"")
set(LAB_WEB_PROGRAM "{ ${program_files}, wasmBytes: ${wasm_bytes}, gzip: null }")
set(LAB_WEB_KEEPS_OFFLINE true)
set(LAB_WEB_MANIFEST_LINK "<link rel=\"manifest\" href=\"${LAB_WEB_SOURCE_MANIFEST}\">\n")
set(LAB_WEB_SITE_VERSION "@LAB_WEB_SITE_VERSION@")
configure_file(${SOURCE_DIR}/index.html.in ${staging}/index.html @ONLY)

file(GLOB staged_packs RELATIVE ${staging} ${staging}/lang/*.rcc)
foreach(file ${LAB_WEB_PROGRAM_JS} ${LAB_WEB_PROGRAM_WASM} ${staged_packs})
    execute_process(COMMAND ${GZIP} -9 -n -k ${file} WORKING_DIRECTORY ${staging}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} -q 11 -k ${file} WORKING_DIRECTORY ${staging}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(SIZE ${staging}/${LAB_WEB_PROGRAM_WASM}.gz wasm_gzip_bytes)

# The site as a SCORM 1.2 package for learning platforms: its files with imsmanifest.xml at the
# zip's root, which lists them. A platform serves the files as they are stored, so the page takes
# the program compressed where the browser can decompress it; the other compressed copies,
# the service worker and the manifests of an installed app stay out, and so does IIS's
# web.config, which could only stand in the way of the platform's own settings. The package
# SCORM_ZIP is titled in the source language and speaks the browser's; beside it, one for each
# language, SCORM_ZIP's name with "-CODE", is titled in that language and starts the lab in it,
# so that a school's platform lists the activity in the language its teacher chose. The package's
# page keeps nothing for visits without the network, and so names no version.
function(lab_write_packages)
    foreach(variable APP_ID VERSION)
        if(NOT DEFINED ${variable})
            message(FATAL_ERROR "make_site.cmake: ${variable} is not given")
        endif()
    endforeach()
    set(package ${SITE_DIR}.scorm)
    file(REMOVE_RECURSE ${package})
    file(GLOB_RECURSE package_files LIST_DIRECTORIES false RELATIVE ${staging} ${staging}/*)
    list(FILTER package_files EXCLUDE REGEX
        "\\.(gz|br)$|^(index\\.html|sw\\.js|manifest-[A-Za-z_]+\\.webmanifest|web\\.config)$")
    list(APPEND package_files ${LAB_WEB_PROGRAM_JS}.gz ${LAB_WEB_PROGRAM_WASM}.gz)
    foreach(file IN LISTS package_files)
        get_filename_component(folder ${package}/${file} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(COPY_FILE ${staging}/${file} ${package}/${file})
    endforeach()
    string(CONCAT gzip_copies "{ js: \"${LAB_WEB_PROGRAM_JS}.gz\", "
        "wasm: \"${LAB_WEB_PROGRAM_WASM}.gz\", wasmBytes: ${wasm_gzip_bytes} }")
    set(LAB_WEB_PROGRAM "{ ${program_files}, wasmBytes: ${wasm_bytes}, gzip: ${gzip_copies} }")
    set(LAB_WEB_KEEPS_OFFLINE false)
    set(LAB_WEB_MANIFEST_LINK "")
    set(LAB_WEB_SITE_VERSION "")
    configure_file(${SOURCE_DIR}/index.html.in ${package}/index.html @ONLY)
    list(APPEND package_files index.html)
    list(SORT package_files)
    set(LAB_PACKAGE_FILES "")
    foreach(file IN LISTS package_files)
        string(APPEND LAB_PACKAGE_FILES "      <file href=\"${file}\"/>\n")
    endforeach()
    set(LAB_APP_ID ${APP_ID})
    set(LAB_VERSION ${VERSION})
    string(JSON title GET "${page_texts}" ${source_language} title)
    lab_write_package(${SCORM_ZIP} "${title}" "")
    string(REGEX REPLACE "\\.zip$" "" package_stem ${SCORM_ZIP})
    foreach(index RANGE ${last_language})
        string(JSON code GET "${shared_values}" languages ${index} code)
        string(JSON title GET "${page_texts}" ${code} title)
        lab_write_package(${package_stem}-${code}.zip "${title}" "?lang=${code}")
    endforeach()
    file(REMOVE_RECURSE ${package})
endfunction()
# lab_write_package(ZIP TITLE PARAMETERS): the package in the folder ${package} as ZIP, its
# activity titled TITLE and started with PARAMETERS after the page's address, or with none where
# that is empty.
function(lab_write_package zip title parameters)
    string(REPLACE "&" "&amp;" title "${title}")
    string(REPLACE "<" "&lt;" LAB_SCORM_TITLE "${title}")
    set(LAB_SCORM_ITEM_PARAMETERS "")
    if(parameters)
        set(LAB_SCORM_ITEM_PARAMETERS " parameters=\"${parameters}\"")
    endif()
    configure_file(${SOURCE_DIR}/imsmanifest.xml.in ${package}/imsmanifest.xml @ONLY)
    file(GLOB packaged LIST_DIRECTORIES true RELATIVE ${package} ${package}/*)
    file(REMOVE ${zip})
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${packaged}
        WORKING_DIRECTORY ${package} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
if(DEFINED SCORM_ZIP)
    lab_write_packages()
endif()

# The teacher's page, teacher.html, where a teacher makes a task, the students' link and SCORM
# package, and the key: written where TEACHER_TEXTS gives its texts in every language (from
# page_texts.py), with ZIP_LIBRARY, the folder of the npm package fflate, whose browser build zips
# the packages. It makes them of SCORM_ZIP, which lies beside it named by its digest, and asks the
# program itself for the tasks and keys. The lab's page knows nothing of it, and the service worker
# keeps its files only once it asks for them (sw.js.in).
set(teacher_files "")
if(DEFINED TEACHER_TEXTS)
    foreach(variable SCORM_ZIP ZIP_LIBRARY)
        if(NOT DEFINED ${variable})
            message(FATAL_ERROR "make_site.cmake: ${variable} is not given")
        endif()
    endforeach()
    set(zip_library_script ${ZIP_LIBRARY}/umd/index.js)
    if(NOT EXISTS ${zip_library_script} OR NOT EXISTS ${ZIP_LIBRARY}/LICENSE)
        message(FATAL_ERROR "make_site.cmake: the teacher's page zips with the npm package fflate, "
            "which is not in ${ZIP_LIBRARY}: install it there with npm, as scripts/build-web.sh "
            "does, or give its folder as LAB_WEB_ZIP_LIBRARY")
    endif()
    # The zip library carries its licence, as MIT's asks of every copy.
    file(READ ${ZIP_LIBRARY}/package.json zip_library_package)
    string(JSON zip_library_version GET "${zip_library_package}" version)
    file(READ ${ZIP_LIBRARY}/LICENSE zip_library_license)
    string(STRIP "${zip_library_license}" zip_library_license)
    file(READ ${zip_library_script} zip_library)
    set(scratch ${SITE_DIR}.teacher)
    file(REMOVE_RECURSE ${scratch})
    file(WRITE ${scratch}/fflate.js "/*! fflate ${zip_library_version}, "
        "https://github.com/101arrowz/fflate\n${zip_library_license}\n*/\n${zip_library}")
    copy_named_after_digest(${scratch}/fflate.js)
    get_filename_component(package_name ${SCORM_ZIP} NAME)
    copy_named_after_digest(${SCORM_ZIP})
    string(MAKE_C_IDENTIFIER ${package_name} package_identifier)
    set(LAB_WEB_TEACHER_ZIP_LIBRARY ${LAB_WEB_FILE_fflate_js})
    set(LAB_WEB_TEACHER_PACKAGE ${LAB_WEB_FILE_${package_identifier}})
    file(REMOVE_RECURSE ${scratch})

    # The table of languages with their decimal signs, the page's texts in each, and the lab's
    # title in each, which the packages' titles begin with.
    set(rows)
    set(titles)
    foreach(index RANGE ${last_language})
        string(JSON code GET "${shared_values}" languages ${index} code)
        string(JSON script GET "${shared_values}" languages ${index} script)
        string(JSON regions GET "${shared_values}" languages ${index} otherScriptRegions)
        string(JSON sign GET "${shared_values}" languages ${index} decimalSign)
        string(REGEX REPLACE "[ \n]" "" regions "${regions}")
        string(CONCAT row "{ \"code\": \"${code}\", \"script\": \"${script}\", "
            "\"otherScriptRegions\": ${regions}, \"decimalSign\": \"${sign}\" }")
        list(APPEND rows "${row}")
        string(JSON title GET "${page_texts}" ${code} title)
        string(REPLACE "\\" "\\\\" title "${title}")
        string(REPLACE "\"" "\\\"" title "${title}")
        string(REPLACE "<" "\\u003c" title "${title}")
        list(APPEND titles "\"${code}\": \"${title}\"")
    endforeach()
    list(JOIN rows ",\n      " rows)
    set(LAB_WEB_TEACHER_LANGUAGES "[\n      ${rows}\n    ]")
    file(READ ${TEACHER_TEXTS} teacher_texts)
    string(STRIP "${teacher_texts}" teacher_texts)
    string(REPLACE "<" "\\u003c" LAB_WEB_TEACHER_TEXTS "${teacher_texts}")
    list(JOIN titles ", " titles)
    set(LAB_WEB_LAB_TITLES "{ ${titles} }")
    string(JSON teacher_title GET "${teacher_texts}" ${source_language} title)
    string(REPLACE "&" "&amp;" teacher_title "${teacher_title}")
    string(REPLACE "<" "&lt;" LAB_WEB_TEACHER_TITLE "${teacher_title}")
    file(READ ${SOURCE_DIR}/teacher.js LAB_WEB_TEACHER_SCRIPT)
    configure_file(${SOURCE_DIR}/teacher.html.in ${staging}/teacher.html @ONLY)
    set(teacher_files teacher.html ${LAB_WEB_TEACHER_ZIP_LIBRARY} ${LAB_WEB_TEACHER_PACKAGE})
endif()
list(TRANSFORM teacher_files REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE LAB_WEB_TEACHER_FILES)
list(JOIN LAB_WEB_TEACHER_FILES ", " LAB_WEB_TEACHER_FILES)

# What the service worker keeps from the start: the page as the folder's address, and every file
# beside it but IIS's web.config, the compressed copies and the teacher's page's files; the
# language packs and the teacher's files once they are used. The version covers them all.
file(GLOB_RECURSE site_files LIST_DIRECTORIES false RELATIVE ${staging} ${staging}/*)
list(FILTER site_files EXCLUDE REGEX "\\.(gz|br)$")
list(SORT site_files)
set(versioned "")
set(kept "\"./\"")
foreach(file IN LISTS site_files)
    file(SHA256 ${staging}/${file} digest)
    string(APPEND versioned "${file} ${digest}\n")
    if(NOT file MATCHES "^(index\\.html|web\\.config|lang/.*)$" AND
       NOT file IN_LIST teacher_files)
        list(APPEND kept "\"${file}\"")
    endif()
endforeach()
string(SHA256 LAB_WEB_SITE_VERSION "${versioned}")
string(SUBSTRING ${LAB_WEB_SITE_VERSION} 0 16 LAB_WEB_SITE_VERSION)
list(JOIN kept ", " LAB_WEB_SITE_FILES)
configure_file(${SOURCE_DIR}/sw.js.in ${staging}/sw.js @ONLY)
foreach(named_page index.html teacher.html)
    if(EXISTS ${staging}/${named_page})
        file(READ ${staging}/${named_page} page)
        string(REPLACE "@LAB_WEB_SITE_VERSION@" "${LAB_WEB_SITE_VERSION}" page "${page}")
        file(WRITE ${staging}/${named_page} "${page}")
    endif()
endforeach()

file(REMOVE_RECURSE ${SITE_DIR})
file(RENAME ${staging} ${SITE_DIR})

# The whole site in one file, for a teacher to unpack on any static web server.
file(GLOB zipped LIST_DIRECTORIES true RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${zipped}
    WORKING_DIRECTORY ${SITE_DIR} COMMAND_ERROR_IS_FATAL ANY)
