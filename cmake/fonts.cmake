# Builds a font file into a target as the array engine::font::<symbol>.
function(embed_font target symbol file)
  set(source ${CMAKE_BINARY_DIR}/fonts/${symbol}.cpp)
  if(${file} IS_NEWER_THAN ${source})
    file(READ ${file} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes ${bytes})
    file(WRITE ${source} "namespace engine::font {\nextern const unsigned char ${symbol}[] = \"${bytes}\";\n}\n")
  endif()
  target_sources(${target} PRIVATE ${source})
endfunction()

embed_font(engine letter_file /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf)
embed_font(engine icon_file /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
