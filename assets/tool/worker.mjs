// A render worker: takes pictures one message at a time and answers with the files it wrote.
import { parentPort, workerData } from 'node:worker_threads';
import { renderPicture } from './render.mjs';

parentPort.on('message', ({ id, picture }) => {
  try {
    parentPort.postMessage({ id, files: renderPicture(picture, workerData.outDir, workerData.fonts) });
  } catch (e) {
    // Spill messages already name the sheet and group; the renderer's own ones do not.
    const message = e.message.startsWith(picture.where) ? e.message : `${picture.where}: ${e.message}`;
    parentPort.postMessage({ id, error: message });
  }
});
