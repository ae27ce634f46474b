// The one way the program speaks outside its window: a modal box titled
// "Quorvin" with the text and one OK button, focused. Everything else is
// inert while it is up; OK, Return, Space or Escape dismiss it. Resolves once
// it is dismissed, with the focus back where it was.

const finestra = document.getElementById("Messaggio");
const testo = document.getElementById("TestoMessaggio");
const ok = document.getElementById("OkMessaggio");

// A word with a minus sign in it, such as the example 1E-5, is never broken
// after the sign, where it would read as two: it goes in a span that does not
// wrap. The text itself stays the same.
function scrivitesto(messaggio) {
    testo.replaceChildren(
        ...messaggio.split(/(\S*-\S*)/).map((parte, k) => {
            if (k % 2 === 0) {
                return parte;
            }
            const parola = document.createElement("span");
            parola.className = "intera";
            parola.textContent = parte;
            return parola;
        }),
    );
}

export function mostramessaggio(messaggio) {
    const primadelmessaggio = document.activeElement;
    scrivitesto(messaggio);
    return new Promise((chiuso) => {
        finestra.addEventListener(
            "close",
            () => {
                primadelmessaggio?.focus?.({ preventScroll: true });
                chiuso();
            },
            { once: true },
        );
        finestra.showModal();
        ok.focus();
    });
}

// Return dismisses the box wherever its focus is, as on the OK button.
finestra.addEventListener("keydown", (evento) => {
    if (evento.key === "Enter" && evento.target !== ok) {
        evento.preventDefault();
        finestra.close();
    }
});
