# Writes the service worker from its template: the page's files, each with the
# SHA-256 of its contents, and a cache name made from them all.
#   cmake -DCARTELLA=dir -DFILE=a,b,... -DMODELLO=fuorilinea.js -P impronta.cmake
string(REPLACE "," ";" FILE "${FILE}")
set(contenuti "")
set(elenco "")
foreach(nome IN LISTS FILE)
    file(SHA256 "${CARTELLA}/${nome}" impronta)
    string(APPEND contenuti "${nome} ${impronta}\n")
    string(APPEND elenco "    [\"${nome}\", \"${impronta}\"],\n")
    # The page is asked for by its folder's address too.
    if(nome STREQUAL "index.html")
        string(APPEND elenco "    [\"./\", \"${impronta}\"],\n")
    endif()
endforeach()
string(SHA256 IMPRONTA "${contenuti}")
string(SUBSTRING "${IMPRONTA}" 0 16 IMPRONTA)
set(ELENCO "${elenco}")
configure_file("${MODELLO}" "${CARTELLA}/fuorilinea.js" @ONLY)
