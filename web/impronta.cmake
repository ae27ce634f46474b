# Writes the service worker from its template: the list of the page's files
# and a cache name made from their contents.
#   cmake -DCARTELLA=dir -DFILE=a,b,... -DMODELLO=fuorilinea.js -P impronta.cmake
string(REPLACE "," ";" FILE "${FILE}")
set(contenuti "")
set(elenco "")
foreach(nome IN LISTS FILE)
    file(SHA256 "${CARTELLA}/${nome}" impronta)
    string(APPEND contenuti "${nome} ${impronta}\n")
    string(APPEND elenco "    \"${nome}\",\n")
endforeach()
string(SHA256 IMPRONTA "${contenuti}")
string(SUBSTRING "${IMPRONTA}" 0 16 IMPRONTA)
set(ELENCO "${elenco}")
configure_file("${MODELLO}" "${CARTELLA}/fuorilinea.js" @ONLY)
