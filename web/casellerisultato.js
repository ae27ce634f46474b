// What the mouse, a finger and the keyboard do on the six result boxes, as
// in the window. A double click selects the whole value, a single click
// nothing, and neither takes the focus from the control that has it: the
// boxes stay out of the tab order. A right click or a long press on a box
// offers "Copia" (its value as shown), "Copia tutti i risultati" (the six
// one a line with caption and unit, the text the module gives) and "Copia
// collegamento" (the page's address, which reopens the design), each
// enabled only when there is something to copy; so do the menu key and
// Shift+F10 anywhere outside a field, on the box that holds the selection,
// else on the first. While the menu is up, its box's value is selected, to
// show which one "Copia" takes.

const menu = document.getElementById("MenuRisultati");
const copiauno = document.getElementById("CopiaUno");
const copiatutti = document.getElementById("CopiaTutti");
const copiacollegamento = document.getElementById("CopiaCollegamento");
const voci = [copiauno, copiatutti, copiacollegamento];
const pressionelunga = 500; // ms, as a phone's own long press

let casellascelta = null;
let primadelmenu = null;
let testotutti = () => "";
let testocollegamento = () => "";

// caselle: the six boxes; tutti(): the text of "Copia tutti i risultati";
// collegamento(): the link, or "" when there is no design to link to.
export function casellerisultato(caselle, tutti, collegamento) {
    testotutti = tutti;
    testocollegamento = collegamento;
    for (const casella of caselle) {
        // The browser's own selecting and focusing on a press would move the
        // focus to the page and select a word at a time.
        casella.addEventListener("mousedown", (evento) => {
            evento.preventDefault();
            // A selection in one box goes when another is pressed.
            if (!casella.contains(document.getSelection().anchorNode)) {
                document.getSelection().removeAllRanges();
            }
        });
        casella.addEventListener("dblclick", () => document.getSelection().selectAllChildren(casella));
        casella.addEventListener("contextmenu", (evento) => {
            evento.preventDefault();
            apri(caselle, casella, evento.clientX, evento.clientY, false);
        });
        seguipressionelunga(casella, (x, y) => apri(caselle, casella, x, y, false));
    }
    document.addEventListener("keydown", (evento) => {
        const chiede = evento.key === "ContextMenu" || (evento.key === "F10" && evento.shiftKey);
        if (!chiede || menu.matches(":popover-open") || evento.target.closest("input, dialog, [inert], #Terminato")) {
            return;
        }
        evento.preventDefault();
        const selezione = document.getSelection();
        const casella = caselle.find((c) => selezione.rangeCount > 0 && c.contains(selezione.anchorNode)) ?? caselle[0];
        const posto = casella.getBoundingClientRect();
        apri(caselle, casella, posto.left, posto.bottom, true);
    });
}

function apri(caselle, casella, x, y, datastiera) {
    if (menu.matches(":popover-open")) {
        // A long press gives a contextmenu event too.
        if (casella === casellascelta) {
            return;
        }
        menu.hidePopover();
    }
    casellascelta = casella;
    // The value the menu is about, whole, as a double click selects it.
    document.getSelection().selectAllChildren(casella);
    copiauno.disabled = casella.textContent === "";
    copiatutti.disabled = caselle.every((c) => c.textContent === "");
    copiacollegamento.disabled = testocollegamento() === "";
    menu.style.setProperty("--x", `${x}px`);
    menu.style.setProperty("--y", `${y}px`);
    primadelmenu = document.activeElement;
    menu.showPopover();
    const prima = voci.find((v) => !v.disabled);
    (datastiera && prima ? prima : menu).focus({ preventScroll: true });
}

function seguipressionelunga(casella, allafine) {
    let attesa = null;
    const smetti = () => {
        clearTimeout(attesa);
        attesa = null;
    };
    casella.addEventListener("pointerdown", (evento) => {
        if (evento.pointerType === "mouse") {
            return;
        }
        smetti();
        attesa = setTimeout(() => allafine(evento.clientX, evento.clientY), pressionelunga);
    });
    // A finger that moves scrolls the page, which cancels the pointer.
    for (const fine of ["pointerup", "pointercancel", "pointerleave"]) {
        casella.addEventListener(fine, smetti);
    }
}

async function copia(testo) {
    try {
        await navigator.clipboard.writeText(testo);
    } catch {
        // Where the asynchronous clipboard is refused, the copy command.
        const scrivi = (evento) => {
            evento.clipboardData.setData("text/plain", testo);
            evento.preventDefault();
        };
        document.addEventListener("copy", scrivi, { once: true });
        document.execCommand("copy");
    }
}

copiauno.addEventListener("click", () => {
    copia(casellascelta.textContent);
    menu.hidePopover();
});
copiatutti.addEventListener("click", () => {
    copia(testotutti());
    menu.hidePopover();
});
copiacollegamento.addEventListener("click", () => {
    copia(testocollegamento());
    menu.hidePopover();
});

// Up and Down go to the next or the previous enabled entry, round;
// Escape, Tab and a press anywhere else close the menu. (Not the browser's
// own light dismiss, which would close it as the finger of a long press
// lifts.)
menu.addEventListener("keydown", (evento) => {
    if (evento.key === "ArrowDown" || evento.key === "ArrowUp") {
        evento.preventDefault();
        const attive = voci.filter((v) => !v.disabled);
        const qui = attive.indexOf(document.activeElement);
        const passo = evento.key === "ArrowDown" ? 1 : attive.length - 1;
        attive[qui < 0 ? 0 : (qui + passo) % attive.length]?.focus();
    } else if (evento.key === "Escape" || evento.key === "Tab") {
        evento.preventDefault();
        menu.hidePopover();
    }
});
document.addEventListener(
    "pointerdown",
    (evento) => {
        if (menu.matches(":popover-open") && !menu.contains(evento.target)) {
            menu.hidePopover();
        }
    },
    { capture: true },
);
menu.addEventListener("toggle", (evento) => {
    if (evento.newState === "closed") {
        primadelmenu?.focus?.({ preventScroll: true });
        primadelmenu = null;
    }
});
// The menu key gives a contextmenu event of its own once the menu is up.
document.addEventListener("contextmenu", (evento) => {
    if (menu.matches(":popover-open") && menu.contains(document.activeElement)) {
        evento.preventDefault();
    }
});
