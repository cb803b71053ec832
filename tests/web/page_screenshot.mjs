// A screenshot of the page as a pupil sees it (scripts/screenshots.sh):
//   node page_screenshot.mjs WEB-FOLDER WIDTH HEIGHT touch|mouse OUT.png KEYS
// The page at WIDTH x HEIGHT CSS pixels (a touch screen or not), the
// language chosen, KEYS typed (a key script: "<down><enter>12<enter>"), and
// the page once it has stopped changing.
import { writeFileSync } from "node:fs";
import { launch, servePage, typeKeys, waitForRow } from "./browser.mjs";

const [folder, width, height, kind, out, keys = ""] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const server = await servePage(folder);
const browser = await launch(Number(width), Number(height));
try {
  await browser.send("Page.enable");
  await browser.send("Emulation.setDeviceMetricsOverride",
    { width: Number(width), height: Number(height), deviceScaleFactor: 1, mobile: kind === "touch" });
  if (kind === "touch") await browser.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await browser.send("Page.navigate", { url: server.url });
  if ((await waitForRow(browser, 10, "CHOICE OF LANGUAGE:", { trimmed: true })) !== null)
    throw new Error("the page did not start");
  await typeKeys(browser, keys);
  let last = "";
  for (let i = 0; i < 40; i++) {
    await sleep(250);
    const { data } = await browser.send("Page.captureScreenshot", { format: "png" });
    if (data === last) break;
    last = data;
  }
  writeFileSync(out, Buffer.from(last, "base64"));
  console.log(out);
} finally {
  await browser.close();
  server.close();
}
