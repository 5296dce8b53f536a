# Writes SORTIE, a C++ source that holds each compiled catalogue of CATALOGUES (<langue>.mo) as
# bytes, for cataloguesEmbarques() (langue/catalogues_embarques.h).
set(entrees "")
set(tableaux "")
set(rang 0)
foreach(mo ${CATALOGUES})
    get_filename_component(langue ${mo} NAME_WE)
    file(READ ${mo} hexa HEX)
    string(LENGTH "${hexa}" longueur)
    math(EXPR taille "${longueur} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," octets "${hexa}")
    string(APPEND tableaux "constexpr char catalogue${rang}[] = {${octets}};\n")
    string(APPEND entrees "    {\"${langue}\", std::string_view(catalogue${rang}, ${taille})},\n")
    math(EXPR rang "${rang} + 1")
endforeach()
file(WRITE ${SORTIE}.tmp "#include \"langue/catalogues_embarques.h\"\n\nnamespace {\n\n${tableaux}
constexpr TCatalogueEmbarque catalogues[] = {\n${entrees}    {}};\n\n} // namespace\n
std::span<const TCatalogueEmbarque> cataloguesEmbarques() {
    return std::span(catalogues).first(std::size(catalogues) - 1);
}\n")
file(COPY_FILE ${SORTIE}.tmp ${SORTIE} ONLY_IF_DIFFERENT)
