# Packs content/ into the assets folder that the game reads: the art of every skin, the sounds, the tables and the
# fonts. Each output is a command of its own with its real inputs (the packer, the source, the palette), so a second
# build packs nothing and a changed source repacks only its own outputs. docs/content.md describes the formats.
set(LUMIDOR_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content CACHE PATH "The content sources to pack")

# Which tables ship enciphered: every file under content/stages except those of the first list, and the design
# tables of the second. A new stage file needs no line here; a plain one or an enciphered design table needs one.
set(lumidor_plain_stage_files data/TangramColor.csv data/datafile.csv)
set(lumidor_enciphered_tables data/PackageOpenCondition.csv)

set(content ${LUMIDOR_CONTENT_DIR})
set(packed_files "")

# One packed file. The packer is a dependency of each, so a change to it repacks everything it made.
macro(lumidor_pack output)
    cmake_parse_arguments(PACK "" "DEPFILE" "ARGS;DEPENDS;ALSO" ${ARGN})
    set(depfile_option "")
    if(PACK_DEPFILE)
        set(depfile_option DEPFILE ${PACK_DEPFILE})
    endif()
    add_custom_command(OUTPUT ${LUMIDOR_ASSETS_DIR}/${output} ${PACK_ALSO}
        COMMAND lumidor-pack ${PACK_ARGS}
        DEPENDS lumidor-pack ${PACK_DEPENDS} ${depfile_option}
        COMMENT "Packing ${output}" VERBATIM)
    list(APPEND packed_files ${LUMIDOR_ASSETS_DIR}/${output} ${PACK_ALSO})
endmacro()

macro(lumidor_copy output source)
    add_custom_command(OUTPUT ${LUMIDOR_ASSETS_DIR}/${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${LUMIDOR_ASSETS_DIR}/${output}
        DEPENDS ${source} COMMENT "Packing ${output}" VERBATIM)
    list(APPEND packed_files ${LUMIDOR_ASSETS_DIR}/${output})
endmacro()

# --- Skins: the folders of data/skinData.csv, in file order.
file(STRINGS ${content}/tables/skinData.csv skin_rows)
list(POP_FRONT skin_rows skin_header)
string(REPLACE "," ";" skin_header "${skin_header}")
list(FIND skin_header index index_column)
list(FIND skin_header folder folder_column)
set(skin_indices "")
set(skin_folders "")
foreach(row IN LISTS skin_rows)
    string(REPLACE "," ";" cells "${row}")
    list(GET cells ${index_column} index)
    list(GET cells ${folder_column} folder)
    list(APPEND skin_indices ${index})
    list(APPEND skin_folders ${folder})
endforeach()
if(NOT skin_folders)
    message(FATAL_ERROR "content/tables/skinData.csv names no skins")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${content}/tables/skinData.csv)

include(${CMAKE_CURRENT_LIST_DIR}/SkinPath.cmake)

# --- Art. NAME.svg is one picture, NAME.SKIN.svg its own look in that skin, NAME.family a list of pictures drawn
# from templates, NAME.sheet a sprite sheet, NAME.plist a particle file. Files that begin with "_" are templates.
set(palette ${content}/art/palette.csv)
set(art_work ${CMAKE_BINARY_DIR}/content)

# Picture NAME (an asset path) for every skin; a path that no skin maps is packed once, with the first skin's palette.
function(lumidor_art name)
    cmake_parse_arguments(ARG "" "" "ARGS;DEPENDS;SKINS" ${ARGN})
    if(NOT ARG_SKINS)
        set(ARG_SKINS ${skin_folders})
    endif()
    set(done "")
    foreach(index folder IN ZIP_LISTS skin_indices skin_folders)
        lumidor_skin_path(mapped ${name} ${index} ${folder})
        if(NOT folder IN_LIST ARG_SKINS OR mapped IN_LIST done)
            continue()
        endif()
        list(APPEND done ${mapped})
        list(TRANSFORM ARG_ARGS REPLACE "@OUTPUT@" ${LUMIDOR_ASSETS_DIR}/${mapped} OUTPUT_VARIABLE args)
        list(TRANSFORM args REPLACE "@SKIN@" ${folder})
        lumidor_pack(${mapped} ARGS ${args} --palette ${palette} --skin ${folder} DEPENDS ${palette} ${ARG_DEPENDS})
    endforeach()
    set(packed_files ${packed_files} PARENT_SCOPE)
endfunction()

# The source and the looks it has in single skins.
function(lumidor_art_sources result source)
    string(REGEX REPLACE "\\.svg$" "" stem ${source})
    set(found "")
    if(EXISTS ${source})
        list(APPEND found ${source})
    endif()
    foreach(folder IN LISTS skin_folders)
        if(EXISTS ${stem}.${folder}.svg)
            list(APPEND found ${stem}.${folder}.svg)
        endif()
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE art_files CONFIGURE_DEPENDS RELATIVE ${content}/art ${content}/art/*)
list(REMOVE_ITEM art_files palette.csv)
foreach(file IN LISTS art_files)
    cmake_path(GET file FILENAME base)
    cmake_path(GET file PARENT_PATH folder)
    if(folder)
        set(folder "${folder}/")
    endif()
    set(source ${content}/art/${file})
    string(REGEX MATCH "^[^.]*" stem ${base})
    string(REGEX MATCH "\\.[^.]+\\.svg$" skin_part ${base})

    if(base MATCHES "^_")
        continue()
    elseif(base MATCHES "\\.svg$")
        string(REGEX REPLACE "^\\.|\\.svg$" "" skin "${skin_part}")
        if(skin_part AND NOT skin IN_LIST skin_folders)
            message(FATAL_ERROR "content/art/${file}: \"${skin}\" is no skin folder of skinData.csv")
        endif()
        if(skin_part AND EXISTS ${content}/art/${folder}${stem}.svg)
            continue() # The picture's own command uses it.
        endif()
        set(skins "")
        if(skin_part)
            set(skins ${skin})
        endif()
        lumidor_art_sources(sources ${content}/art/${folder}${stem}.svg)
        lumidor_art(${folder}${stem}.png SKINS ${skins} DEPENDS ${sources}
            ARGS svg ${content}/art/${folder}${stem}.svg @OUTPUT@)
    elseif(base MATCHES "\\.family$")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        file(STRINGS ${source} lines)
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "(^|[ \t])#.*" "" line "${line}")
            separate_arguments(words UNIX_COMMAND "${line}")
            list(LENGTH words count)
            if(count EQUAL 0)
                continue()
            elseif(count LESS 2)
                message(FATAL_ERROR "content/art/${file}: \"${line}\" has no template")
            endif()
            list(POP_FRONT words picture template)
            list(TRANSFORM words PREPEND "--set;")
            lumidor_art_sources(sources ${content}/art/${folder}${template})
            lumidor_art(${folder}${picture} DEPENDS ${source} ${sources}
                ARGS svg ${content}/art/${folder}${template} @OUTPUT@ ${words})
        endforeach()
    elseif(base MATCHES "\\.sheet$")
        # The frames' sources are known once the packer has read the list; until then, all pictures beside it.
        file(GLOB_RECURSE frame_sources ${content}/art/${folder}*.svg ${content}/art/${folder}*.png)
        foreach(index folder_name IN ZIP_LISTS skin_indices skin_folders)
            lumidor_skin_path(plist ${folder}${stem}.plist ${index} ${folder_name})
            lumidor_skin_path(image ${folder}${stem}.png ${index} ${folder_name})
            if(${LUMIDOR_ASSETS_DIR}/${plist} IN_LIST packed_files)
                continue()
            endif()
            set(depfile ${art_work}/${plist}.d)
            lumidor_pack(${plist} ALSO ${LUMIDOR_ASSETS_DIR}/${image} DEPFILE ${depfile}
                DEPENDS ${source} ${palette} ${frame_sources}
                ARGS sheet ${source} ${LUMIDOR_ASSETS_DIR}/${plist} ${LUMIDOR_ASSETS_DIR}/${image}
                     --palette ${palette} --skin ${folder_name} --depfile ${depfile})
        endforeach()
    elseif(base MATCHES "\\.plist$")
        foreach(index folder_name IN ZIP_LISTS skin_indices skin_folders)
            lumidor_skin_path(mapped ${file} ${index} ${folder_name})
            if(NOT ${LUMIDOR_ASSETS_DIR}/${mapped} IN_LIST packed_files)
                lumidor_copy(${mapped} ${source})
            endif()
        endforeach()
    else()
        message(FATAL_ERROR "content/art/${file}: art is .svg, .family, .sheet or .plist")
    endif()
endforeach()

# --- Sounds: NAME.recipe becomes Sound/NAME, all in the key of key.txt.
file(GLOB recipes CONFIGURE_DEPENDS ${content}/sound/*.recipe)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM LAST_ONLY name)
    lumidor_pack(Sound/${name} DEPENDS ${recipe} ${content}/sound/key.txt
        ARGS sound ${recipe} ${LUMIDOR_ASSETS_DIR}/Sound/${name} --key ${content}/sound/key.txt)
endforeach()

# --- Tables, with CR-LF line ends; design tables go to data/, scripts to Language/, stage files where they lie.
function(lumidor_table output source enciphered)
    set(cipher_option "")
    if(enciphered)
        set(cipher_option --encipher)
    endif()
    lumidor_pack(${output} DEPENDS ${source} ARGS table ${source} ${LUMIDOR_ASSETS_DIR}/${output} ${cipher_option})
    set(packed_files ${packed_files} PARENT_SCOPE)
endfunction()

file(GLOB tables CONFIGURE_DEPENDS RELATIVE ${content}/tables ${content}/tables/*.csv)
foreach(table IN LISTS tables)
    set(enciphered OFF)
    if(data/${table} IN_LIST lumidor_enciphered_tables)
        set(enciphered ON)
    endif()
    lumidor_table(data/${table} ${content}/tables/${table} ${enciphered})
endforeach()

file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${content}/language ${content}/language/*.csv)
foreach(script IN LISTS scripts)
    lumidor_table(Language/${script} ${content}/language/${script} OFF)
endforeach()

file(GLOB_RECURSE stage_files CONFIGURE_DEPENDS RELATIVE ${content}/stages ${content}/stages/*)
foreach(stage_file IN LISTS stage_files)
    set(enciphered ON)
    if(stage_file IN_LIST lumidor_plain_stage_files)
        set(enciphered OFF)
    endif()
    lumidor_table(${stage_file} ${content}/stages/${stage_file} ${enciphered})
endforeach()

# --- Files that ship as they are.
lumidor_copy(UserData.data ${content}/UserData.data)
# The terms and privacy pages, which the desktop host opens in place of the maker's web pages.
file(GLOB_RECURSE pages CONFIGURE_DEPENDS RELATIVE ${content}/pages ${content}/pages/*.html ${content}/pages/*.css)
foreach(page IN LISTS pages)
    lumidor_copy(pages/${page} ${content}/pages/${page})
endforeach()

# The fonts come at set-up (scripts/setup.sh); without them labels use the system font.
set(font_cache ${PROJECT_SOURCE_DIR}/.cache/fonts)
if(EXISTS ${font_cache}/Poppins-Regular.ttf AND EXISTS ${font_cache}/Poppins-Medium.ttf)
    foreach(font Poppins-Regular.ttf Poppins-Medium.ttf OFL.txt)
        lumidor_copy(fonts/${font} ${font_cache}/${font})
    endforeach()
else()
    message(WARNING "The Poppins fonts are missing, so labels will use the system font. scripts/setup.sh fetches them.")
endif()

# Files that nothing packs any more go; the list changes, and so this runs, only when the set of outputs does.
cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${LUMIDOR_ASSETS_DIR} NORMALIZE assets_in_build)
set(prune_stamp "")
if(assets_in_build)
    list(JOIN packed_files "\n" manifest)
    file(CONFIGURE OUTPUT ${art_work}/packed.txt CONTENT "${manifest}\n")
    set(prune_stamp ${art_work}/pruned.stamp)
    add_custom_command(OUTPUT ${prune_stamp}
        COMMAND ${CMAKE_COMMAND} -DASSETS=${LUMIDOR_ASSETS_DIR} -DMANIFEST=${art_work}/packed.txt -DSTAMP=${prune_stamp}
                -P ${CMAKE_CURRENT_LIST_DIR}/PruneAssets.cmake
        DEPENDS ${art_work}/packed.txt ${CMAKE_CURRENT_LIST_DIR}/PruneAssets.cmake VERBATIM)
endif()

add_custom_target(assets ALL DEPENDS ${packed_files} ${prune_stamp})
