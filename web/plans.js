// Plan files: opened through a file picker (or dropped on the page) and handed to the core's reader
// as bytes; saved as a download of the text the core's writer gives.
export function openPlanFile(onOpen) {
  const picker = document.createElement("input");
  picker.type = "file";
  picker.accept = ".mixolant";
  picker.addEventListener("change", async () => {
    const file = picker.files[0];
    if (file) onOpen(file.name, new Uint8Array(await file.arrayBuffer()));
  });
  picker.click();
}

export function savePlanFile(name, text) {
  const url = URL.createObjectURL(new Blob([text], { type: "application/octet-stream" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
