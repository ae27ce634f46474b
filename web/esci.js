// "Esci" ends the program as far as a page can: the window goes and a page
// that says so takes its place, with a way to start again; then the browser
// is asked to close the page, which it does where a script may close it (a
// page opened by a script, or an installed app's own window).

const form1 = document.getElementById("Form1");
const terminato = document.getElementById("Terminato");
const riavvia = document.getElementById("Riavvia");

export function esci() {
    form1.hidden = true;
    form1.inert = true;
    terminato.hidden = false;
    document.title = "Quorvin (terminato)";
    riavvia.focus();
    window.close();
}

// Starting again is loading the page afresh: the window's start values.
riavvia.addEventListener("click", () => location.reload());
